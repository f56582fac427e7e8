#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Enlisted.h"

namespace tolvenar {

/// Looks along its object's forward axis. Of the live cameras, the one of the highest `depth` fills the screen; of
/// equals, the one that was enabled last. Screen points are pixels from the bottom left corner, with the distance
/// along the view as z.
class Camera : public Enlisted<Camera> {
public:
    float fieldOfView = 60; // degrees, from the bottom edge to the top
    float nearClip = 0.3f;
    float farClip = 1500;
    int depth = 0;
    LayerMask cullingMask = LayerMask::All();
    bool isMain = true;

    /// The topmost live camera that `isMain`; absent when there is none.
    static Ref<Camera> Main();
    /// The one that fills the screen.
    static Ref<Camera> Showing();

    /// Behind the camera z is negative, and x and y are mirrored.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Takes the camera off the screen: it keeps the returned picture up to date instead, on a clear background.
    Picture Film(int width, int height);
    /// Absent unless it is filming.
    const Picture& Footage() const { return footage; }

    void OnEnable() override;

private:
    static Ref<Camera> Topmost(bool onlyMain);
    /// In pixels.
    float FocalLength() const;

    static inline int lastTurn = 0;
    int turn = 0;
    Picture footage;
};

/// Shakes the view of the camera on the same object, without moving the object.
class CameraNoise : public Component {
public:
    float amplitudeGain = 1; // about a degree
    float frequencyGain = 1; // about four swings a second

    Quat Shake() const;

    void OnAfterFrame() override { phase += Time::Delta() * frequencyGain; }

private:
    float phase = 0;
};

} // namespace tolvenar
