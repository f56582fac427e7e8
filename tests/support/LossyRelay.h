#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {

/// A bad network on loopback: clients that talk to `Port()` reach the target port late, or not at all.
class LossyRelay {
public:
    /// Both apply in each direction.
    struct Weather {
        double loss = 0;
        std::chrono::milliseconds delay{};
    };

    LossyRelay(std::uint16_t targetPort, Weather weather);
    ~LossyRelay();

    std::uint16_t Port() const;
    /// Whether those bytes have been part of any datagram, either way.
    bool HasCarried(std::string_view bytes) const;
    /// Sends the target, from the address and port of each client that has spoken, what `forge` makes of the latest
    /// datagram that the client sent. They go out before anything that the clients send afterwards.
    void Forge(const std::function<std::vector<std::string>(std::string_view latest)>& forge);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace tolvenar
