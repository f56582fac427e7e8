#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Goes wherever `target` goes, without being its child.
class TransformParent : public Component {
public:
    Ref<SceneObject> target;
    bool followRot = false;

    void OnFrame() override {
        if (target) object.MoveTo(target->Position(), followRot ? target->Rotation() : object.Rotation());
    }
};

/// Stays at `toEqual`'s position.
class SetPosition : public Component {
public:
    Ref<SceneObject> toEqual;

    void OnFrame() override {
        if (toEqual) object.SetPosition(toEqual->Position());
    }
};

/// Stays where it was created, however its parent moves.
class MaintainWorldPosition : public Component {
public:
    void OnCreate() override {
        startPos = object.Position();
        startRot = object.Rotation();
    }
    void OnAfterFrame() override { object.MoveTo(startPos, startRot); }

private:
    Vec3 startPos;
    Quat startRot;
};

/// Goes back to where it was created whenever it is enabled.
class ResetPositionOnEnable : public Component {
public:
    void OnCreate() override { pos = object.Position(); }
    void OnEnable() override { object.SetPosition(pos); }

private:
    Vec3 pos;
};

} // namespace tolvenar
