#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace tolvenar {

struct MatchOptions {
    int mode = 0;
    std::string map;
    float seconds = 600; // simulated
    std::uint64_t seed = 1;
    int bixels = 0; // how many variants the bots draw from; 0 for as many as in a real match
    bool render = false;
    bool sample = false;  // draws short bursts only, without and with effects
    bool effects = false; // shadows and bloom
    bool endless = false; // Bixel teams never run out of lives
    std::string shot;
};

// Each gives the figures that the program prints as its last line.

nlohmann::json RunMatch(const MatchOptions& options);
nlohmann::json RunGallery(const std::string& folder, const std::string& only);
nlohmann::json RunPostcards(const std::string& folder);
nlohmann::json RunLoad(int clients, double seconds);

} // namespace tolvenar
