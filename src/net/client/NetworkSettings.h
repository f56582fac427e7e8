#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvenar {

/// Where the room service is. The defaults give this process a service of its own that nobody else finds.
struct NetworkSettings {
    enum class Embedding {
        None,     ///< somebody else runs it
        Loopback, ///< started on connecting, for this machine only, unless one is there already
        Public,   ///< started at once, for other machines too
    };

    std::string application = "tolvenar";
    std::string host = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 lets an embedded service pick one
    Embedding embedding = Embedding::Loopback;

    /// Somebody else's service at "HOST" or "HOST:PORT". Throws std::invalid_argument for anything else.
    static NetworkSettings ForServer(std::string_view address);
};

} // namespace tolvenar
