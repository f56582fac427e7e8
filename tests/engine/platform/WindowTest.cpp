/*
 * Checks that without a display only an offscreen window opens, and which texts count as web
 * addresses.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Browser.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace tolvenar {
namespace {

TEST(WindowTest, WithoutADisplayOnlyAnOffscreenWindowOpens) {
    // Removed for the whole process, so that no display can be found through them.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THROW(Window(), WindowError);
    EXPECT_FALSE(Window::IsOpen());

    const Window window({.width = 900, .height = 500, .offscreen = true});
    EXPECT_EQ(Screen::Size(), Vec2(900, 500));
    EXPECT_EQ(std::ranges::count(Screen::Resolutions(), Screen::CurrentResolution()), 1);
}

TEST(BrowserTest, OnlyWebAddressesPass) {
    for (const char* good : {"https://example.org/a?b=c", "http://example.org"})
        EXPECT_TRUE(Browser::IsWebAddress(good)) << good;
    // A missing host, another scheme, an option and whitespace at the front, middle and end.
    for (const char* bad : {"", "https://", "file:///etc/passwd", "--help", " https://a", "https://a b", "https://a\n"})
        EXPECT_FALSE(Browser::IsWebAddress(bad)) << bad;
}

} // namespace
} // namespace tolvenar
