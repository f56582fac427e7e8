#pragma once

#include "net/protocol/Wire.h"

#include <optional>

namespace tolvenar {

/// The most that one packet carries: with its headers it fits any ordinary path unsplit.
inline constexpr std::size_t longestPacket = 1200;

/// Whether a raw ENet datagram holds only what our transport sends. ENet would reserve memory for any fragment or
/// early unreliable packet that a peer announces, so these never reach it.
bool IsAcceptableDatagram(ByteView datagram);

/// The slot of the peer that the datagram claims to come from.
std::optional<std::size_t> ClaimedPeer(ByteView datagram);
/// The session number in the datagram's header, which tells a connection apart from earlier ones in its slot.
std::optional<unsigned> ClaimedSession(ByteView datagram);

/// Whether an acceptable datagram asks for a new connection.
bool AsksToConnect(ByteView datagram);

/// Every datagram ends its header in ENet's checksum, which starts from the number that the client picked for the
/// connection, or from 0 until both ends know each other's slot. Anyone can put another peer's address, port, slot and
/// session on a datagram, but not that number.
bool HasChecksumFrom(ByteView datagram, std::uint32_t start);

} // namespace tolvenar
