#pragma once

#include <algorithm>
#include <cstdlib>

/// The settings of the tests that play at random for as long as they are asked to.
namespace tolvenar::soak {

inline int Setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::max(1, std::atoi(value)) : 1;
}

/// How many times longer than the short form to play.
inline int Scale() { return Setting("TOLVENAR_SOAK"); }
inline int Seed() { return Setting("TOLVENAR_SEED"); }

} // namespace tolvenar::soak
