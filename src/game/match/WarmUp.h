#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Uses the time in the menus to get ready, one a frame, the models and pictures that a match may call for at any
/// moment.
class WarmUp : public Component {
public:
    void OnStart() override;

private:
    Routine Run();
};

} // namespace tolvenar
