/*
 * Follows one long path through a single launched game, from character selection to a match played
 * by touch. Each stop starts on the page where the last one ended, so the buttons are pressed even
 * for pictures that are not wanted, and the order of the stops cannot change freely.
 */
#include "Gallery.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/match/MenuManager.h"
#include "game/screens/services/AchievementManager.h"

namespace tolvenar {
namespace {

void Use(Gallery& gallery, std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) {
        gallery.Press(label);
        gallery.Run(0.4f); // pages fade in
    }
}

/// The pages that lie over the others, and the HUD under thumbs.
const GalleryFamily screens("screens", [](Gallery& gallery) {
    const std::initializer_list<std::string_view> names{
        "bixel select", "santa select", "settings", "keyboard", "gamepad", "phone", "achievement", "review", "touch"};
    // Every picture taken below must be in the list, or asking for it alone would end here.
    if (std::ranges::none_of(names, [&](std::string_view name) { return gallery.Wants(name); })) return;
    const auto show = [&](std::initializer_list<std::string_view> way, std::string_view name) {
        Use(gallery, way);
        gallery.Snap(name);
    };
    gallery.LaunchGame();
    show({"Single Player", "Characters", "Change Bixel"}, "bixel select");
    show({"Back", "Change Santa"}, "santa select");
    show({"Back", "Back", "Settings"}, "settings");
    show({"Keyboard and Mouse"}, "keyboard");
    show({"Back", "Phone Controls"}, "phone");
    // The gamepad is announced before its page is opened.
    Input::Post(GamepadPlugEvent{true});
    show({"Back", "Gamepad"}, "gamepad");
    MenuManager::instance->LoadMenu(MenuManager::SINGLEPLAYER);
    for (const char* earned : {"Snowy", "Unicorn", "BixelWin"}) AchievementManager::instance->UnlockAchievement(earned);
    show({"Achievements"}, "achievement");
    gallery.Run(4);
    // Set before the step back, which is when the review page is expected.
    Preferences::SetInt("GamesPlayed", 1);
    show({"Back"}, "review");
    Use(gallery, {"Not now", "Bot Game", "Add Bot", "Start"});
    // Waits at most 300 times 0.1 seconds, half a minute of game time, and then goes on
    // regardless.
    for (int waits = 0; waits < 300 && !MenuManager::instance->IsShown(MenuManager::INGAME); ++waits) gallery.Run(0.1f);
    Input::Post(TouchEvent{0, TouchPhase::Began, {}});
    gallery.Run(1);
    gallery.Snap("touch");
});

} // namespace
} // namespace tolvenar
