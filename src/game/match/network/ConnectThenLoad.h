#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Waits on its panel for the attempt to connect, then opens another page, whether or not it succeeded.
class ConnectThenLoad : public Component {
public:
    int toLoadId = 0;

    void OnEnable() override { Start(WaitForConnection()); }

private:
    Routine WaitForConnection();
};

} // namespace tolvenar
