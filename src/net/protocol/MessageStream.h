#pragma once

#include "net/protocol/Wire.h"

#include <optional>

namespace tolvenar {

/// Reliable messages travel as one stream of bytes, each after its length, so that small ones share a packet and large
/// ones span several. This puts them back together.
class MessageStream {
public:
    static void Append(Bytes& stream, ByteView message) { WireWriter(stream).Blob(message); }

    void Feed(ByteView bytes);
    /// The next whole message, valid until the next `Feed`. Throws ProtocolError as soon as one is announced too long.
    std::optional<ByteView> Next(std::size_t longest);

private:
    Bytes received;
    std::size_t consumed = 0;
};

} // namespace tolvenar
