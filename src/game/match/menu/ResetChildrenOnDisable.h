#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class UiRect;

/// Puts the rectangles on and below its object back where they were when it was shown.
class ResetChildrenOnDisable : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    List<Ref<UiRect>> children;
    List<Vec2> pos;
};

} // namespace tolvenar
