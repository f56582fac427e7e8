#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tolvenar {

/// The room service on a UDP port. It runs on a thread of its own from construction to destruction.
class Server {
public:
    /// Called on the server's thread.
    using LogLine = std::function<void(const std::string&)>;

    /// Port 0 picks a free one. Throws PortInUse, or std::runtime_error when it cannot listen for another reason.
    Server(const std::string& address, std::uint16_t port, LogLine log);
    /// Tells every client that the service has stopped.
    ~Server();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace tolvenar
