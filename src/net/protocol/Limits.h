#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvenar {

/// Raised whenever a message changes its layout or meaning.
inline constexpr int protocolVersion = 4;
inline constexpr std::uint16_t defaultServicePort = 24120;

/// Every size that a peer controls has a bound here. Text and message sizes are in bytes.
namespace limits {

inline constexpr std::size_t clientMessage = 8 * 1024;
inline constexpr std::size_t serverMessage = 256 * 1024;
inline constexpr std::size_t callPayload = 2048;
inline constexpr std::size_t statePayload = 1000; // so that a batch of states fits one datagram

inline constexpr std::size_t identifier = 64; // application, game version and lobby names
inline constexpr std::size_t nickName = 48;
inline constexpr std::size_t roomName = 160;
inline constexpr std::size_t properties = 24; // per player and per room
inline constexpr std::size_t propertyKey = 16;
inline constexpr std::size_t propertyText = 96;
inline constexpr std::size_t listedKeys = 6;

inline constexpr int roomCapacity = 16;
inline constexpr std::size_t rooms = 512;
inline constexpr std::size_t listedRooms = 64;
inline constexpr std::size_t bufferedBytes = 48 * 1024; // per room
inline constexpr std::size_t takenViewsPerPlayer = 1024;
inline constexpr std::size_t takenViewsPerRoom = 4096;
inline constexpr std::size_t keptViewsPerPlayer = 1024;
inline constexpr std::size_t keptViewsPerRoom = 8192;

inline constexpr std::size_t connections = 2048;
inline constexpr std::size_t connectionsPerAddress = 32;

} // namespace limits
} // namespace tolvenar
