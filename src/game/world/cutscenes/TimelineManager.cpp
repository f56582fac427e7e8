/*
 * Plays the shots in turn by feeding each its time frame by frame, and hides the cursor until the
 * last has ended.
 */
#include "game/world/cutscenes/TimelineManager.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/platform/Cursor.h"

namespace tolvenar {

void TimelineManager::OnCreate() {
    Cursor::SetVisible(false);
    Start(Play());
}

Routine TimelineManager::Play() {
    constexpr float leadIn = 2; // seconds
    co_await Seconds(leadIn);
    backgroundTimeline->Play();
    float backgroundTimelineTime = 0;
    for (const Ref<TimelinePlayer>& shot : timelines) {
        shot->Play();
        for (float timelineTime = 0; timelineTime < shot->Duration();) {
            // The shot's clock restarts with each shot, but the background's runs on. An overshoot
            // stays in the background's time only.
            timelineTime += Time::Delta();
            backgroundTimelineTime += Time::Delta();
            shot->Evaluate(timelineTime);
            backgroundTimeline->Evaluate(backgroundTimelineTime);
            co_await NextFrame();
        }
        shot->Stop();
    }
    Cursor::SetVisible(true);
}

} // namespace tolvenar
