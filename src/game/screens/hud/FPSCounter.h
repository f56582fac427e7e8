#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Shows the frame rate in its object's text.
class FPSCounter : public Component {
public:
    int updatePerSec = 2;

    void OnEnable() override { Start(Refresh()); }

private:
    Routine Refresh();
};

} // namespace tolvenar
