#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>

namespace tolvenar {

/// The `tolvenar-server` next to this program, running on a free loopback port.
class ServerProcess {
public:
    ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    /// Logs an error unless it stops cleanly.
    ~ServerProcess();

    std::uint16_t Port() const { return port; }
    double CpuSeconds() const;
    double PeakMebibytes() const;

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
    std::uint16_t port = 0;
};

} // namespace tolvenar
