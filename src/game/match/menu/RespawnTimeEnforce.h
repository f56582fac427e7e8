#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Selectable;
class Text;

/// Blocks some controls for a moment each time it is shown, and counts that moment down.
class RespawnTimeEnforce : public Component {
public:
    List<Ref<Selectable>> toDisable;
    Ref<Text> countDown;
    float respawnTime = 3; // seconds

    void OnEnable() override { Start(Block()); }

private:
    Routine Block();
};

} // namespace tolvenar
