#pragma once

#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"

/// Layers that many recipes share. Each peaks near 1.
namespace tolvenar::sounds {

using namespace synth;
using namespace instruments;

/// A clip that plays once: its seconds, its level and its recipe.
constexpr AudioClip Once(float seconds, float level, void (*recipe)(Wave&)) {
    return {seconds, level, recipe, AudioClip::Kind::Effect};
}

/// A clip that joins up with itself. Its steady tones must fit a whole number of cycles into `seconds`.
constexpr AudioClip Looping(float seconds, float level, void (*recipe)(Wave&)) {
    return {seconds, level, recipe, AudioClip::Kind::Loop};
}

/// The weight of a blow: a tone that drops from `hertz`.
Wave Thump(float hertz, float seconds);
/// The bite of a blow: a burst of noise round `hertz`.
Wave Snap(float hertz, float seconds);
/// Air rushing past.
Wave Swish(const Glide& hertz, float seconds);
/// Something dry breaking up.
Wave Crunch(float hertz, float seconds);
Wave Blast(float seconds);
/// A struck sheet of metal.
Wave Metal(float hertz, float seconds);
Wave Bubble(float hertz);
/// A voice with a soft start and end.
Wave Syllable(const Glide& hertz, float seconds, Vowel from, Vowel to, float breath = 0.12f);

} // namespace tolvenar::sounds
