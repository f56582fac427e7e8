#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// An eyeball that follows a target, with two lids beside it that are built closed. It is turned by the open upper
/// lid's angles as well, so its model looks ahead when so turned.
class Eye : public Component {
public:
    Ref<SceneObject> upperEyelid, lowerEyelid;
    Ref<SceneObject> eyeTarget;
    Vec3 upperOpenRot, lowerOpenRot, upperSquintRot, lowerSquintRot; // Euler angles from the closed pose

    Routine OpenEyes() { return MoveLids(upperOpenRot, lowerOpenRot, 0.1f); }
    Routine CloseEyes() { return MoveLids({}, {}, 0.1f); }
    Routine Squint() { return MoveLids(upperSquintRot, lowerSquintRot, 0.4f); }
    Routine Blink();

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    Routine MoveLids(Vec3 upper, Vec3 lower, float seconds);

    Quat upperClosedRotation, lowerClosedRotation; // local
    Quat gaze;                                     // toward the target, before the open lid's offset
    bool gazeSet = false;
};

/// Opens a face's eyes, and blinks them every two seconds.
class FaceController : public Component {
public:
    List<Ref<Eye>> eyes;

    void OpenEyes();
    void Blink();
    void Wink(int eyeToWink) { Start(eyes[eyeToWink]->Blink()); }
    void ChangeLookTarget(Ref<SceneObject> newTarget);

    void OnStart() override { OpenEyes(); }
    void OnFrame() override;

private:
    float blinkTimer = 0;
};

} // namespace tolvenar
