#pragma once

#include "engine/audio/AudioClip.h"

namespace tolvenar {

class MusicManager;
class SceneObject;

/// Gives the managers their music. The audio page supplies the sliders.
MusicManager& AddMusic(SceneObject& managers);

} // namespace tolvenar

namespace tolvenar::tunes {

extern const AudioClip Menu, ChristmasHome, NorthPole, BixelCove, CastleWar, EasterIslands, SantaShip, Tutorial;

/// A map's `mapSoundId`; 0 is the tutorial's.
constexpr int SoundIdOfMap(int mapIndex) { return mapIndex + 1; }

} // namespace tolvenar::tunes
