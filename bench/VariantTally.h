#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace tolvenar {

/// Counts the kills and the lives of each kind of character that the bots play, to judge their balance by.
class VariantTally {
public:
    /// Call every frame.
    void Look();
    nlohmann::json Figures() const;

private:
    struct Record {
        int kills = 0, lives = 0;
    };
    struct Seat {
        std::string variant;
        int kills = 0, deaths = -1; // as last seen
    };

    std::map<std::string, Record> records;
    std::map<int, Seat> seats; // by bot id
    float nextLook = 0;
};

} // namespace tolvenar
