/*
 * Holds small, independent components that act from the engine's start, enable and frame hooks or
 * from a button press. Those that wait do so by adding up frame time, by a routine or by a delayed
 * callback.
 */
#include "game/screens/widgets/SmallWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/UserFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "net/client/Network.h"

namespace tolvenar {

void Dots::OnFrame() {
    constexpr float dotTime = 0.35f; // seconds
    constexpr int mostDots = 3;
    timer += Time::Delta();
    if (timer <= dotTime) return;
    timer = 0;
    std::string& text = object.Get<Text>()->text;
    if (++dots <= mostDots) {
        text += '.';
        return;
    }
    // The count is 4 here, so the loop runs at 3, 2 and 1, takes off three dots and leaves 0 for
    // the next round. Text that was replaced meanwhile loses nothing but trailing dots.
    for (; --dots > 0;)
        if (text.ends_with('.')) text.pop_back();
}

// Needs at least one ad, as curAd is used as an index at once. With three ads it runs 0, 1, 2, 0.
Routine AdShot::Cycle() {
    for (;; curAd = (curAd + 1) % ads.Count()) {
        SetAllActive(ads[curAd].toActivate, true);
        co_await Seconds(timeInterval);
        SetAllActive(ads[curAd].toActivate, false);
    }
}

void LoadUrl::OpenSpecificURl(std::string_view toOpen) { Browser::Open(toOpen); }

void CursorChanger::OnStart() { Cursor::SetPicture(cursor); }

void SetToPlayerName::OnEnable() { toSet->text = Network::LocalPlayer().NickName(); }

void play_anim_on_ui_button::OnStart() {
    // Held off until Press, so that the animation does not play by itself at the start.
    ani->SetEnabled(false);
    yourcanvas->SetEnabled(true);
}

void play_anim_on_ui_button::Press() {
    sound->Play();
    ani->SetEnabled(true);
    yourcanvas->SetEnabled(false);
    After(1, [this] {
        if (button) button->Remove();
    });
}

void TellStorageTrouble::OnFrame() {
    // The title comes up while the menu scene is still being built behind the loading picture.
    const Ref<MenuManager> menu = MenuManager::instance;
    // Any interruption sets the count back to zero, so settleTime is one unbroken stretch.
    if (Scenes::IsLoading() || !menu || menu->IsShown(MenuManager::LOADSCREEN) || !GameManager::instance) {
        inSight = 0;
        return;
    }
    inSight += Time::UnscaledDelta();
    if (inSight < settleTime) return;
    // Taken only after the wait, and asked again each frame, so later trouble is told too.
    if (const auto trouble = UserFiles::TakeUnshownTrouble()) GameManager::instance->DebugText(*trouble);
}

} // namespace tolvenar
