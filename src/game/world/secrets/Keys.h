#pragma once

#include "game/items/Item.h"

namespace tolvenar {

/// Shows one of its flavours.
class GumDropRandomizer : public Component {
public:
    List<Ref<SceneObject>> gumDrop; // all inactive

    void OnStart() override { Random::Pick(gumDrop)->SetActive(true); }
};

} // namespace tolvenar
