#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class TimelinePlayer;

/// Plays a cut scene once: its shots one after another, over a background that runs through them all.
class TimelineManager : public Component {
public:
    Ref<TimelinePlayer> backgroundTimeline;
    List<Ref<TimelinePlayer>> timelines;

    void OnCreate() override;

private:
    Routine Play();
};

/// Slows the game's clock while it is enabled.
class SlowMoAction : public Component {
public:
    float timeScale = 0.5f;

    void OnEnable() override { Time::scale = timeScale; }
    void OnDisable() override { Time::scale = 1; }
};

} // namespace tolvenar
