#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/List.h"

namespace tolvenar {

class MusicManager;
class SceneObject;
struct MapEntry;

/// Gives the managers their music, with each map's own tune. The audio page supplies the sliders.
MusicManager& AddMusic(SceneObject& managers, const List<MapEntry>& maps);

} // namespace tolvenar

namespace tolvenar::tunes {

extern const AudioClip Menu, ChristmasHome, NorthPole, BixelCove, CastleWar, EasterIslands, SantaShip, Tutorial;

/// A map's `mapSoundId`: `AddMusic` lists the tutorial's tune first, then the maps' in the order of their ids.
constexpr int SoundIdOfMap(int mapIndex) { return mapIndex + 1; }

} // namespace tolvenar::tunes
