#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Animator;

/// One shot of a cut scene: a clip over the objects below it, objects that show for a while, and cues. It has no clock
/// of its own: whoever plays it calls `Evaluate` with the time.
class TimelinePlayer : public Component {
public:
    /// The clip's length is the timeline's.
    explicit TimelinePlayer(Clip motion) : motion(std::move(motion)) {}

    /// `shown` is active only from `from` to `to` seconds; cut between cameras this way.
    TimelinePlayer& Show(SceneObject& shown, float from, float to);
    /// Runs once for each playing, when the time passes `seconds`.
    TimelinePlayer& At(float seconds, std::function<void()> cue);

    float Duration() const { return motion.seconds; }
    bool IsPlaying() const { return playing; }
    void Play();
    /// Does nothing unless playing.
    void Evaluate(float seconds);
    /// Hides what it shows; what it moved stays where it is.
    void Stop();

private:
    struct Appearance {
        Ref<SceneObject> shown;
        float from, to;
    };
    struct Cue {
        float seconds;
        std::function<void()> action;
        bool done = false;
    };

    void ShowAt(float seconds);

    Clip motion;
    std::vector<Appearance> appearances;
    std::vector<Cue> cues;
    Ref<Animator> animator;
    bool playing = false;
};

} // namespace tolvenar
