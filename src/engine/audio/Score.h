#pragma once

#include "engine/audio/Wave.h"

#include <string_view>

namespace tolvenar {

/// Plays one note that is held for `seconds`. The sound may ring on for longer.
using Instrument = Wave (*)(float hertz, float seconds);

/// Writes music into a wave from a tiny notation. Words are parted by spaces and each lasts one step: a note
/// ("C5", "F#4", "Bb3"), several at once ("C4+E4"), "." to hold the last one, or "-" to rest. A "|" ends a bar.
/// Bad notation, or a bar of the wrong length, throws `std::invalid_argument`.
class Score {
public:
    /// With `stepsPerBar` 0 the music is free of bars.
    Score(Wave& wave, float stepSeconds, int stepsPerBar = 0)
        : wave(wave), stepSeconds(stepSeconds), stepsPerBar(stepsPerBar) {}

    /// The bar, counted from 0, at which the following parts begin.
    Score& From(int bar);
    /// Plays `notes`, moved by `octaves`.
    Score& Melody(Instrument instrument, float gain, std::string_view notes, int octaves = 0);
    /// Plays a one-bar `pattern` over each of `chords` ("C Am F G7"; "F/G" changes at the half bar). In place of
    /// notes the pattern names chord tones: 1, 3, 5, 7, 8, 10 and 12, or "v" for the fifth below. Roots lie from
    /// the G below `octave` to the F sharp in it.
    Score& Accompany(Instrument instrument, float gain, int octave, std::string_view chords, std::string_view pattern);

private:
    Wave& wave;
    float stepSeconds;
    int stepsPerBar;
    int firstStep = 0;
};

} // namespace tolvenar
