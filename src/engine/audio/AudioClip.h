#pragma once

#include <cstdint>
#include <vector>

namespace tolvenar {

class Wave;

/// A sound as a recipe. Clips are constants, known by their address; one is synthesised only once a sound device
/// wants it, away from the main thread, so a recipe touches nothing but its wave.
struct AudioClip {
    enum class Kind {
        Effect, ///< plays once
        Loop,   ///< joins up with itself
        Music,  ///< a loop in stereo, with a hall round it
    };

    float length = 0; // seconds
    /// Every clip is brought to one loudness and then scaled by this.
    float level = 1;
    /// Fills a silent wave of `length`.
    void (*recipe)(Wave&) = nullptr;
    Kind kind = Kind::Effect;

    [[nodiscard]] int Channels() const { return kind == Kind::Music ? 2 : 1; }
    /// The finished samples, with the channels interleaved.
    [[nodiscard]] std::vector<std::int16_t> Synthesise() const;
};

} // namespace tolvenar
