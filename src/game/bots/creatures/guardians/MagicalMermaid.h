#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

class Bixel;
class BuffZone;

/// Now and then ("superbubble") she blows each Bixel of her side a bubble, which brings her zone's buff.
class MagicalMermaid : public AIBot {
public:
    List<Ref<SceneObject>> bubbles; // inactive while idle
    Ref<BuffZone> b;

    static void DeclareCalls(Calls<MagicalMermaid>& calls);

    void OnStart() override;

private:
    Routine UseAttack(Attack& attack) override;
    Routine SuperBubble();
    Routine Blow(Ref<SceneObject> bubble, Ref<Bixel> bixel);
};

} // namespace tolvenar
