#pragma once

#include "engine/math/Vec.h"

#include <vector>

namespace tolvenar {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0; // Hz

    bool operator==(const Resolution&) const = default;
};

/// The picture's size and the display it is on. Without a window there is one pretend display, and a screen of
/// 1280 x 720.
namespace Screen {

/// Preference keys that choose the window at the next start.
inline constexpr const char* monitorKey = "SelectMonitor";
inline constexpr const char* widthKey = "ScreenWidth";
inline constexpr const char* heightKey = "ScreenHeight";
inline constexpr const char* fullScreenKey = "FullScreen";

/// In pixels.
int Width();
int Height();
Vec2 Size();
/// The window reports its size here; a run without one may pretend any.
void SetSize(int width, int height);

Resolution CurrentResolution();
/// What the display supports, smallest first, each size once. Never empty.
std::vector<Resolution> Resolutions();
bool FullScreen();
/// Also stored in the preferences for the next start.
void SetResolution(int width, int height, bool fullScreen);
int DisplayCount();

bool VSync();
void SetVSync(bool on);
/// Frames a second that the main loop does not exceed; 0 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the program after this frame.
void Quit();
bool QuitRequested();

/// Back to the state at start-up.
void Reset();

} // namespace Screen

} // namespace tolvenar
