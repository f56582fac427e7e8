#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class AudioSource;
class Button;
class Text;

/// The settings page's screen effects, display mode, volumes and name. It lives with the managers, so that the stored
/// choices hold from the start, on every map.
class EditPostEffects : public Component {
public:
    /// The slider values that stand for a volume of 1.
    static constexpr float fullMasterVolume = 100, fullMusicVolume = 500;

    /// Holds the switches for effects, shadows and vertical sync still.
    bool doNotToggle = false;
    Ref<Text> curResolutionText, curMonitorText, useFullscreenText, useVSyncText;
    Ref<Text> useAntiAliasingText, useBloomText, useMotionBlurText, useAmbientOcclusionText, useShadowsText;
    /// Pressable while a change of the display waits.
    Ref<Button> applyResolutionButton;
    Ref<AudioSource> musicSource;

    /// Also for each time that the page opens: drops a resolution that was not applied.
    void InitialLoad();
    /// On a phone's first start, switches the effects off.
    static void SetMobileDefaults();

    void ToggleAntiAliasing();
    void ToggleBloom();
    void ToggleMotionBlur();
    void ToggleAmbientOcclusion();
    void ToggleShaddows();
    void ToggleVSync();

    // These three wait for `ApplyResolution`; the monitor also for the next start.
    void ToggleFullscreen();
    void ChangeResolution(bool increase);
    void ChangeDisplay(bool increase);
    void ApplyResolution();

    static void ChangeMasterVolume(float input);
    void ChangeMusicVolume(float input) const;
    static void SaveName(const std::string& input);

    void OnCreate() override;

private:
    void Flip(std::string_view key);
    Routine SetScreen(Resolution size, bool fullScreen);
    void ApplyStoredSwitches() const;

    Resolution chosenSize;
    bool useFullScreen = false;
    int curResolution = 0, curMonitor = 0;
};

} // namespace tolvenar
