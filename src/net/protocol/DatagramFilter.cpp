#include "net/protocol/DatagramFilter.h"

#include <enet/enet.h>

namespace tolvenar {
namespace {

std::size_t BigEndian16(ByteView bytes) { return bytes[0] << 8 | bytes[1]; }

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
    const std::size_t flags = BigEndian16(datagram);
    const std::size_t header = flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED || datagram.size() < header) return false;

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

} // namespace tolvenar
