/*
 * Turns an address given as HOST or HOST:PORT into settings for a service that somebody else runs.
 */
#include "net/client/NetworkSettings.h"

#include "net/protocol/Limits.h"

#include <charconv>
#include <stdexcept>

namespace tolvenar {

NetworkSettings NetworkSettings::ForServer(std::string_view address) {
    const std::size_t colon = address.find(':');
    NetworkSettings settings{
        .host = std::string(address.substr(0, colon)), .port = defaultServicePort, .embedding = Embedding::None};
    bool valid = !settings.host.empty();
    if (colon != std::string_view::npos) {
        const char* end = address.data() + address.size();
        const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, settings.port);
        // from_chars stops at the first character that is no digit, so "host:80x" fails at stop ==
        // end, "host:" for want of digits and "host:70000" as too large for sixteen bits.
        valid = valid && error == std::errc() && stop == end && settings.port != 0;
    }
    if (!valid) throw std::invalid_argument("\"" + std::string(address) + "\" is not HOST or HOST:PORT");
    return settings;
}

} // namespace tolvenar
