#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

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

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace tolvenar
