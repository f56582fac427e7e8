/*
 * Keeps the unread tail of a byte stream in one buffer: `Feed` drops what `Next` has consumed and
 * appends, while `Next` hands out views into that buffer.
 */
#include "net/protocol/MessageStream.h"

#include <algorithm>

namespace tolvenar {

void MessageStream::Feed(ByteView bytes) {
    received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(consumed));
    consumed = 0;
    received.insert(received.end(), bytes.begin(), bytes.end());
}

std::optional<ByteView> MessageStream::Next(std::size_t longest) {
    constexpr std::size_t longestPrefix = 3;
    const ByteView rest = ByteView(received).subspan(consumed);
    // Fewer than three bytes, all with the high bit set, may be a length cut short; an empty rest
    // counts too, so reading waits for more.
    const bool prefixIncomplete =
        rest.size() < longestPrefix && std::ranges::all_of(rest, [](std::uint8_t byte) { return byte & 0x80; });
    if (prefixIncomplete) return std::nullopt;

    WireReader in(rest);
    const std::size_t size = in.Unsigned();
    if (size > longest) throw ProtocolError("a message is too long");
    if (size > in.Remaining()) return std::nullopt;
    const ByteView message = in.Raw(size);
    consumed = received.size() - in.Remaining();
    return message;
}

} // namespace tolvenar
