#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvenar {

/// A value at a moment of a clip; `at` runs from 0 to 1, so a clip's length can be tuned without touching its keys.
struct Keyframe {
    float at;
    Vec3 value;

    Keyframe(Number auto at, Number auto x, Number auto y, Number auto z) : Keyframe(at, Vec3(x, y, z)) {}
    Keyframe(Number auto at, Vec3 value) : at(static_cast<float>(at)), value(value) {}
};

/// Keyframed motion of named child objects ("" is the animated object itself), always relative to their rest pose:
/// offsets in the parent's space, Euler degrees about the part's own axes, scale factors. Tracks on one channel add up.
///
///     Clip(0.5f).Bob("Body", {0, 0.2f, 0}, 2).Sway("LeftLeg", {35, 0, 0}).BothSides(0.5f)        // a walk
///     Clip(0.6f).Turn("RightArm", {{0.3f, -120, 0, 0}, {0.5f, 40, 0, 0}})                         // a throw
///     Clip(0.8f).Turn("Body", {{1, -90, 0, 0}})                                                   // falling over
///
/// Keys are joined by smooth curves. A track without a key at 0 starts from rest, and one without a key at 1 ends as
/// it started.
class Clip {
public:
    using Keys = std::vector<Keyframe>;
    /// Which of a part's three local values a track drives.
    enum class Channel : std::uint8_t { Position, Rotation, Scale };

    struct Track {
        enum class Form : std::uint8_t { Keyed, Wave, Ramp };

        std::string part;
        Channel channel;
        Form form;
        Keys keys; // offsets from rest (for scale, the factor less 1); a wave or ramp keeps its amount in keys[0]
        float cycles = 1; // of a wave
        float phase = 0;  // share of the clip by which the track runs ahead

        Vec3 Sample(float at) const;
    };

    explicit Clip(float seconds = 1) : seconds(seconds) {}

    Clip& Move(std::string part, Keys offsets);
    Clip& Turn(std::string part, Keys degrees);
    Clip& Scale(std::string part, Keys factors);

    /// Keeps the part at one offset and angle, or at one size, throughout.
    Clip& Keep(std::string part, Vec3 offset, Vec3 degrees = {0, 0, 0});
    Clip& Size(std::string part, Vec3 factor);

    /// A part whose rest scale is zero stays unseen until a clip shows it, or scales it (from a size of 1).
    Clip& Show(std::string part) { return Size(std::move(part), Vec3::one); }
    Clip& Hide(std::string part) { return Size(std::move(part), Vec3::zero); }

    /// Sine waves of position, angle and scale, `cycles` times a clip; `phase` is in cycles.
    Clip& Bob(std::string part, Vec3 offset, float cycles = 1, float phase = 0);
    Clip& Sway(std::string part, Vec3 degrees, float cycles = 1, float phase = 0);
    Clip& Pulse(std::string part, Vec3 growth, float cycles = 1, float phase = 0);
    /// Turns at a steady rate, through `degrees` in one clip.
    Clip& Spin(std::string part, Vec3 degrees);

    /// Gives every "Left..." or "Right..." track so far a mirrored twin on the other side, `lag` of a clip apart.
    Clip& BothSides(float lag = 0);
    /// Adds all of another clip's tracks, stretched to this clip's length.
    Clip& With(const Clip& other);
    /// The same motion with left and right swapped.
    Clip Mirrored() const;
    Clip Lasting(float newSeconds) const;

    /// Reports `name` to the animator's event handlers as the clip passes `at`.
    Clip& Event(float at, std::string name);

    struct Cue {
        float at;
        std::string name;
    };

    float seconds;
    std::vector<Track> tracks;
    std::vector<Cue> events;

private:
    Clip& AddKeys(std::string part, Channel channel, Keys keys);
    Clip& AddWave(std::string part, Channel channel, Vec3 amount, float cycles, float phase);
};

} // namespace tolvenar
