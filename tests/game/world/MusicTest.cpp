/*
 * Checks that the music manager finds a tune for each map, applies and stores its volumes, stays
 * the only one of its kind, and that the tunes themselves have a sensible loudness. StartManager()
 * builds a manager with its sliders and runs one frame, after which tests use it. Stored volumes
 * outlive the manager, which is how one test passes them to a second.
 */
#include "content/maps/MapCatalogue.h"
#include "content/sound/Tunes.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/world/sound/MusicManager.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

class MusicTest : public EngineTest {
protected:
    MusicManager& StartManager() {
        MusicManager& manager = AddMusic(SceneObject::Create("Managers"), MapCatalogue());
        // The sliders must be in place before the frame below runs, as the manager starts up with
        // them.
        for (Ref<Slider>* slider : {&manager.menuMusic, &manager.gameMusic, &manager.gameSounds})
            *slider = manager.object.AddChild("Volume").Add<Slider>();
        RunFrames(1);
        return manager;
    }
};

TEST_F(MusicTest, EveryMapOfTheCatalogueHasATuneThatItsSoundIdFinds) {
    const MusicManager& manager = StartManager();
    for (const MapEntry& map : MapCatalogue()) {
        ASSERT_NE(map.tune, nullptr) << map.scene << " has no tune";
        const int soundId = tunes::SoundIdOfMap(static_cast<int>(map.id));
        // Guards the index on the next line, since a sound id is a place in `clips`.
        ASSERT_LT(soundId, manager.clips.Count()) << map.scene;
        EXPECT_EQ(manager.clips[soundId], map.tune) << map.scene;
    }
}

TEST_F(MusicTest, VolumesStartAtTheirDefaultsApplyAtOnceAndAreStored) {
    MusicManager& manager = StartManager();
    EXPECT_TRUE(manager.music->IsPlaying());
    EXPECT_EQ(manager.music->volume, 0.5f);
    EXPECT_EQ(AudioListener::volume, 0.5f);
    // In-game music has its own default, 0.1, apart from the 0.5 of the menu.
    manager.PlayInGameClip(tunes::SoundIdOfMap(5));
    EXPECT_EQ(manager.music->clip, &tunes::SantaShip);
    EXPECT_EQ(manager.music->volume, 0.1f);

    manager.PlayMenuClip();
    manager.menuMusic->SetValue(0.8f);
    manager.gameSounds->SetValue(0.2f);
    manager.ChangedVolumes();
    EXPECT_EQ(manager.music->volume, 0.8f);
    EXPECT_EQ(AudioListener::volume, 0.2f);
    EXPECT_EQ(Preferences::GetFloat("GameSounds"), 0.2f);

    // Gone at once, so that the next manager does not meet a living first one and remove itself.
    manager.object.DestroyNow();
    EXPECT_EQ(StartManager().menuMusic->Value(), 0.8f);
}

TEST_F(MusicTest, ASecondManagerRemovesItselfSilently) {
    MusicManager& first = StartManager();
    const Ref second = AddMusic(SceneObject::Create("Second"), MapCatalogue());
    // Fetched before the frame runs, because `second` is empty afterwards.
    const Ref secondsMusic = second->music;
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondsMusic->IsPlaying());
    EXPECT_EQ(MusicManager::instance.Get(), &first);
}

TEST_F(MusicTest, EveryTuneIsWellWrittenAudibleAndUnclipped) {
    const MusicManager& manager = StartManager();
    List<const AudioClip*> all = manager.clips;
    all.Add(manager.mainMenuClip);
    for (const AudioClip* tune : all) {
        const int peak = std::ranges::max(tune->Synthesise().Copy());
        // The loudest sample must lie between 8191, a quarter of the range, and about 29490, nine
        // tenths of it.
        EXPECT_GT(peak, INT16_MAX / 4);
        EXPECT_LT(peak, INT16_MAX * 0.9);
    }
}

} // namespace
} // namespace tolvenar
