#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Animator;
class StateStream;

/// Streams the state of the Animator on its object over the NetworkView on the same object.
class AnimatorSync : public Component {
public:
    void OnCreate() override;
    void OnSerializeState(StateStream& stream);

private:
    Ref<Animator> animator;
};

} // namespace tolvenar
