#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

// One-purpose components that attach objects to others.

class ChildOtherAfterYield : public Component {
public:
    Ref<SceneObject> parent, child;
    float waitTime = 0.25f;

    void OnStart() override {
        After(waitTime, [this] { child->SetParent(parent); });
    }
};

/// Pulls objects onto this one whenever it is enabled.
class ChildOtherOnActivate : public Component {
public:
    List<Ref<SceneObject>> others;

    void OnEnable() override {
        for (const auto& other : others) {
            other->SetParent(object);
            other->SetLocalPose({});
        }
    }
};

/// Rides on a part of the Bixel model that it was built in.
class ChildToBodyPart : public Component {
public:
    enum class BodyPart { Body, RightHand, LeftHand, RightFoot, LeftFoot };

    BodyPart bodyPartToChildTo = BodyPart::Body;

    void OnCreate() override {
        constexpr const char* bones[] = {"Torso", "RightHand", "LeftHand", "RightFoot", "LeftFoot"};
        object.SetParent(object.Parent()->Find(bones[static_cast<int>(bodyPartToChildTo)]));
    }
};

/// Lets a cut scene's cue hand its object to a moving part.
class CinematicTransformControl : public Component {
public:
    Ref<SceneObject> parentTarget;

    void ChildToParentTarget() { object.SetParent(parentTarget); }
};

} // namespace tolvenar
