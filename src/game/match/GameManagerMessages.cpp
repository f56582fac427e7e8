// Passing text: notification banners, the kill feed and the notice line.
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/match/GameManager.h"
#include "game/screens/hud/OnScreenNotification.h"

namespace tolvenar {
namespace {

constexpr float notificationSpacing = 100; // UI units
constexpr float slideRate = 6;             // share of the way per second
constexpr float settledWithin = 0.1f;      // UI units
constexpr float lineTime = 3;              // seconds

// Slots run downwards from zero: index 0 is at 0, index 2 at -200.
float SlotHeight(int index) { return -notificationSpacing * static_cast<float>(index); }

/// A line that is showing is not replaced.
void OfferLine(Text& line, float& timeLeft, const std::string& text, bool ally) {
    if (timeLeft > 0) return;
    // timeLeft refers to the manager's own timer for this line, which AgeLine then runs down.
    timeLeft = lineTime;
    line.text = text;
    line.color = ally ? Color::green : Color::red;
}

// The text is cleared once, in the frame where the timer reaches zero or passes it. From then on
// OfferLine accepts a new text.
void AgeLine(const Ref<Text>& line, float& timeLeft) {
    if (timeLeft <= 0) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) line->text.clear();
}

} // namespace

void GameManager::SpawnNotification(Picture icon, Color background, Color foreground, const std::string& message) {
    OnScreenNotification& banner = onScreenNotifications.GetPooledObjectr();
    banner.object.SetParentKeepingLocal(notificationParent);
    // Read before the banner is added, when the count equals its future index: with two banners
    // showing, the third goes to -200.
    banner.MyRectum()->position = {0, SlotHeight(notifications.Count())};
    Log::Info("adding");
    notifications.Add(banner);
    Log::Info("{} COUNT", notifications.Count());
    banner.Activate(onScreenNotifications, std::move(icon), background, foreground, message);
}

// Takes out the front entry, whichever banner has ended, so banners must end in the order they
// were added. A slide already under way needs no restart, as it reads the list afresh each frame.
void GameManager::RemoveNotification() {
    Log::Info("remoivng");
    if (!notifications.empty()) notifications.RemoveAt(0);
    if (!skrt) skrt = Start(SlideNotifications());
}

Routine GameManager::SlideNotifications() {
    while (true) {
        bool moving = false;
        for (int i = 0; i < notifications.Count(); ++i) {
            float& height = notifications[i]->MyRectum()->position.y;
            // Covers a share of the remaining gap, so steps shrink and the slot is never quite
            // reached. At 60 frames per second the share is 0.1: a gap of 100 goes to 90, then 81.
            // The snap below ends this, or the routine would not finish.
            height = Lerp(height, SlotHeight(i), slideRate * Time::Delta());
            if (std::abs(height - SlotHeight(i)) < settledWithin)
                height = SlotHeight(i);
            else
                moving = true;
        }
        if (!moving) co_return;
        co_await NextFrame();
    }
}

void GameManager::InGameDebug(const std::string& text, bool ally) {
    OfferLine(*inGameDebug, debugKillTime, text, ally);
}

void GameManager::InGameSmallDebug(const std::string& text, bool ally) {
    OfferLine(*inGameDebugSmall, debugKillTime2, text, ally);
}

// Needs to run once per frame, since each call takes one frame's time off both timers. The timers
// are separate, so one line can accept text while the other is busy.
void GameManager::RunKillFeed() {
    AgeLine(inGameDebug, debugKillTime);
    AgeLine(inGameDebugSmall, debugKillTime2);
}

// Unlike the kill feed lines, this replaces a text that is still showing, and its clearing does
// not depend on RunKillFeed.
void GameManager::DebugText(const std::string& text) {
    debugText->text = text;
    After(lineTime, [this] { debugText->text.clear(); });
}

} // namespace tolvenar
