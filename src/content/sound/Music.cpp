#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "game/world/sound/MusicManager.h"
#include "game/world/sound/SoundComponents.h"

namespace tolvenar {

MusicManager& AddMusic(SceneObject& managers) {
    using namespace tunes;
    auto& manager = managers.Add<MusicManager>();
    manager.music = AddSound(managers, Menu, {.positional = false});
    manager.mainMenuClip = &Menu;
    manager.clips = {&tunes::Tutorial, &ChristmasHome, &NorthPole,       &BixelCove,
                     &CastleWar,       &EasterIslands, &tunes::SantaShip};
    managers.Add<CustomAudioSources>();
    return manager;
}

} // namespace tolvenar
