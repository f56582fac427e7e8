#pragma once

#include "engine/audio/Score.h"

/// The toy band. Each plays one note, held for `seconds`; the drums take no notice of either.
namespace tolvenar::instruments {

Wave MusicBox(float hertz, float seconds);
Wave Glockenspiel(float hertz, float seconds);
Wave Marimba(float hertz, float seconds);
Wave SteelDrum(float hertz, float seconds);
Wave Harp(float hertz, float seconds);
Wave Ukulele(float hertz, float seconds);
Wave Bass(float hertz, float seconds);
Wave Flute(float hertz, float seconds);
Wave Brass(float hertz, float seconds);
Wave Accordion(float hertz, float seconds);
Wave Strings(float hertz, float seconds);
Wave Chip(float hertz, float seconds);

Wave Kick(float hertz, float seconds);
Wave Snare(float hertz, float seconds);
Wave Shaker(float hertz, float seconds);
Wave Jingles(float hertz, float seconds);
Wave Woodblock(float hertz, float seconds);

} // namespace tolvenar::instruments
