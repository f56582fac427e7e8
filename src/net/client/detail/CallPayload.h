#pragma once

#include "net/client/CallValue.h"
#include "net/protocol/Wire.h"

namespace tolvenar {

class RoomRoster;

/// The part of a call that the service passes on unread: the key of its name, then each argument after its type.
struct CallPayload {
    std::uint32_t key = 0;
    std::vector<CallValue> arguments;

    /// Both throw ProtocolError for a number that is not finite, a coordinate far outside any map, or too much data.
    static Bytes Encode(std::uint32_t key, std::span<const CallValue> arguments);
    static CallPayload Decode(ByteView bytes, const RoomRoster& roster);
};

} // namespace tolvenar
