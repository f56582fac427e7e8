#include "net/protocol/DatagramFilter.h"

#include <enet/enet.h>

#include <cstring>

namespace tolvenar {
namespace {

std::size_t BigEndian16(ByteView bytes) { return bytes[0] << 8 | bytes[1]; }

constexpr std::size_t checksumLength = sizeof(enet_uint32);

/// Where the checksum ends, which is where the commands begin.
std::size_t HeaderLength(ByteView datagram) {
    return (BigEndian16(datagram) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2) + checksumLength;
}

/// The size of the first command with its data, or 0 if it is not one of ours.
std::size_t AcceptedLength(ByteView commands) {
    const std::size_t size = enet_protocol_command_size(commands[0]);
    if (size > commands.size()) return 0;
    switch (commands[0] & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: {
        const std::size_t data = BigEndian16(commands.subspan(size - 2)); // both commands end in their data's length
        return data > 0 && data <= longestPacket && size + data <= commands.size() ? size + data : 0;
    }
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
    case ENET_PROTOCOL_COMMAND_CONNECT:
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
    case ENET_PROTOCOL_COMMAND_DISCONNECT:
    case ENET_PROTOCOL_COMMAND_PING:
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: return size;
    default: return 0;
    }
}

/// Calls `visit` with the number of each command, and says whether the datagram holds nothing but our commands.
template <class Visit>
bool VisitCommands(ByteView datagram, Visit visit) {
    if (datagram.size() < 2) return false;
    const std::size_t header = HeaderLength(datagram);
    if (BigEndian16(datagram) & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED || datagram.size() < header) return false;

    for (ByteView rest = datagram.subspan(header); !rest.empty();) {
        const int command = rest[0] & ENET_PROTOCOL_COMMAND_MASK;
        if (command >= ENET_PROTOCOL_COMMAND_COUNT) return false;
        const std::size_t length = AcceptedLength(rest);
        if (length == 0) return false;
        visit(command);
        rest = rest.subspan(length);
    }
    return true;
}

} // namespace

bool IsAcceptableDatagram(ByteView datagram) {
    return VisitCommands(datagram, [](int) {});
}

std::optional<std::size_t> ClaimedPeer(ByteView datagram) {
    if (datagram.size() < 2) return std::nullopt;
    return BigEndian16(datagram) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

std::optional<unsigned> ClaimedSession(ByteView datagram) {
    if (datagram.size() < 2) return std::nullopt;
    return (BigEndian16(datagram) & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT;
}

bool AsksToConnect(ByteView datagram) {
    bool asks = false;
    const bool acceptable =
        VisitCommands(datagram, [&](int command) { asks = asks || command == ENET_PROTOCOL_COMMAND_CONNECT; });
    return acceptable && asks && ClaimedPeer(datagram) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

bool HasChecksumFrom(ByteView datagram, std::uint32_t start) {
    if (datagram.size() < 2) return false;
    const std::size_t end = HeaderLength(datagram), at = end - checksumLength;
    if (datagram.size() < end) return false;
    enet_uint32 written = 0;
    std::memcpy(&written, datagram.data() + at, checksumLength);
    // ENet sums the datagram with the starting number in the checksum's place, as the number lies in memory.
    auto* bytes = const_cast<std::uint8_t*>(datagram.data()); // ENet's buffers are not const, but only read here
    const ENetBuffer pieces[] = {{.data = bytes, .dataLength = at},
                                 {.data = &start, .dataLength = checksumLength},
                                 {.data = bytes + end, .dataLength = datagram.size() - end}};
    return enet_crc32(pieces, std::size(pieces)) == written;
}

} // namespace tolvenar
