/*
 * Keeps the display, effect and volume choices in the preferences and carries them out. Effect
 * switches act at once: a flip stores the new value, then all switches are read back and written
 * to the map profiles, the renderer and the screen. Resolution, full screen and monitor are only
 * held here until ApplyResolution. Volumes are stored as slider values and scaled when applied.
 */
#include "game/screens/settings/EditPostEffects.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/modes/Map.h"
#include "game/screens/services/GamesService.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr std::string_view antiAliasingKey = "PPFX_AntiAliasing", bloomKey = "PPFX_Bloom",
                           motionBlurKey = "PPFX_MotionBlur", vSyncKey = "PPFX_Vsync", shadowsKey = "PPFX_Shadows",
                           occlusionKey = "PPFX_AmbientOcclusion";

#ifdef __ANDROID__
constexpr bool onPhone = true;
#else
constexpr bool onPhone = false;
#endif

/// Until the player says otherwise, a graphics card draws shadows and ambient occlusion, and nothing else is on.
bool IsOn(std::string_view key) {
    const bool byDefault = (key == shadowsKey || key == occlusionKey) && !onPhone && Renderer::IsAccelerated();
    return Preferences::GetInt(key, byDefault ? 1 : 0) == 1;
}

// Returns the state it shows, so one expression sets both the label and the setting.
bool Show(Text& text, bool on) {
    text.text = on ? "Yes" : "No";
    return on;
}

void Show(Text& text, const Resolution& size) { text.text = fmt::format("{}x{}", size.width, size.height); }

// Wraps at both ends. Adding count - 1 steps down without a negative remainder: from 0 of 4, (0 +
// 3) % 4 = 3, and up from 3 gives 4 % 4 = 0.
int Stepped(int index, int count, bool up) { return (index + (up ? 1 : count - 1)) % count; }

} // namespace

void EditPostEffects::OnCreate() {
    // The stored monitor may no longer be connected, so the index is held within the displays
    // present now.
    curMonitor = std::clamp(Preferences::GetInt(Screen::monitorKey), 0, Screen::DisplayCount() - 1);
    curMonitorText->SetNumber(curMonitor);
    applyResolutionButton->SetInteractable(false);
    InitialLoad();
}

void EditPostEffects::SetMobileDefaults() {
    constexpr const char* doneKey = "DefaultsSet";
    // The stored mark lets this run once, so a later start keeps what the player has switched on
    // since.
    if (!onPhone || Preferences::GetInt(doneKey) != 0) return;
    for (const std::string_view key : {antiAliasingKey, bloomKey, motionBlurKey}) Preferences::SetInt(key, 0);
    Preferences::SetInt(doneKey, 1);
}

void EditPostEffects::InitialLoad() {
    SetMobileDefaults();
    chosenSize = Screen::CurrentResolution();
    Show(*curResolutionText, chosenSize);
    useFullScreen = Show(*useFullscreenText, Screen::FullScreen());
    const std::vector<Resolution> offered = Screen::Resolutions();
    // A size that is not in the list leaves curResolution where it was, and the next step counts
    // from there.
    if (const auto found = std::ranges::find(offered, chosenSize); found != offered.end())
        curResolution = static_cast<int>(found - offered.begin());
    ApplyStoredSwitches();
}

void EditPostEffects::ApplyStoredSwitches() const {
    // A map can bring its own profile, so the switches go to all of them and hold on whichever map
    // is played. A map without a profile is skipped.
    List<SharedEffectsProfile> profiles{GameManager::instance->mainMapEffects};
    for (const auto& map : object.GetAllInChildren<Map>(Search::All)) profiles.Add(map->effects);
    for (const SharedEffectsProfile& profile : profiles) {
        if (!profile) continue;
        profile->antiAliasing = Show(*useAntiAliasingText, IsOn(antiAliasingKey));
        profile->bloom = Show(*useBloomText, IsOn(bloomKey));
        profile->motionBlur = Show(*useMotionBlurText, IsOn(motionBlurKey));
        profile->ambientOcclusion = Show(*useAmbientOcclusionText, IsOn(occlusionKey));
    }
    // Shadows and vertical sync belong to no profile, so they are set once, after the loop.
    Renderer::shadows = Show(*useShadowsText, IsOn(shadowsKey));
    Screen::SetVSync(Show(*useVSyncText, IsOn(vSyncKey)));
}

void EditPostEffects::Flip(std::string_view key) {
    if (doNotToggle) return;
    // Flips the value in force, default included: shadows that are on by default, with nothing
    // stored, become a stored 0.
    Preferences::SetInt(key, IsOn(key) ? 0 : 1);
    ApplyStoredSwitches();
}

void EditPostEffects::ToggleAntiAliasing() { Flip(antiAliasingKey); }
void EditPostEffects::ToggleBloom() { Flip(bloomKey); }
void EditPostEffects::ToggleMotionBlur() { Flip(motionBlurKey); }
void EditPostEffects::ToggleAmbientOcclusion() { Flip(occlusionKey); }
void EditPostEffects::ToggleShaddows() { Flip(shadowsKey); }
void EditPostEffects::ToggleVSync() { Flip(vSyncKey); }

void EditPostEffects::ToggleFullscreen() {
    useFullScreen = Show(*useFullscreenText, !useFullScreen);
    applyResolutionButton->SetInteractable(true);
}

void EditPostEffects::ChangeResolution(bool increase) {
    const std::vector<Resolution> offered = Screen::Resolutions();
    curResolution = Stepped(curResolution, static_cast<int>(offered.size()), increase);
    chosenSize = offered[static_cast<std::size_t>(curResolution)];
    Show(*curResolutionText, chosenSize);
    applyResolutionButton->SetInteractable(true);
}

void EditPostEffects::ChangeDisplay(bool increase) {
    curMonitor = Stepped(curMonitor, Screen::DisplayCount(), increase);
    curMonitorText->SetNumber(curMonitor);
    applyResolutionButton->SetInteractable(true);
}

void EditPostEffects::ApplyResolution() {
    Preferences::SetInt(Screen::monitorKey, curMonitor);
    Start(SetScreen(chosenSize, useFullScreen));
}

// Takes size and mode by value, so a choice made during the wait does not alter the change under
// way.
Routine EditPostEffects::SetScreen(Resolution size, bool fullScreen) {
    constexpr float delay = 0.25f;
    co_await UnscaledSeconds(delay); // the game may be paused
    Screen::SetResolution(size.width, size.height, fullScreen);
    applyResolutionButton->SetInteractable(false);
}

void EditPostEffects::ChangeMasterVolume(float input) {
    // A master slider at 50 gives a volume of 0.5; the music slider needs 250 for the same.
    AudioListener::volume = input / fullMasterVolume;
    Preferences::SetFloat("MasterVolume", input);
}

void EditPostEffects::ChangeMusicVolume(float input) const {
    Preferences::SetFloat("MusicVolume", input);
    musicSource->volume = input / fullMusicVolume;
}

void EditPostEffects::SaveName(const std::string& input) { Preferences::SetString(GamesService::userNameKey, input); }

} // namespace tolvenar
