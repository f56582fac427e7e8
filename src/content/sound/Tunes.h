#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace tolvenar::tunes {

extern const AudioClip Menu, ChristmasHome, NorthPole, BixelCove, CastleWar, EasterIslands, SantaShip, Tutorial;

/// The music of matches by sound id: the tutorial's at 0, then the maps' in their order.
std::vector<const AudioClip*> InGame();

/// A map's `mapSoundId`.
constexpr int SoundIdOfMap(int mapIndex) { return mapIndex + 1; }

} // namespace tolvenar::tunes
