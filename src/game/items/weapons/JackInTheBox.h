#pragma once

#include "engine/scene/Template.h"
#include "game/items/Item.h"

namespace tolvenar {

class TriggerBixel;

/// Grows, slaps with both arms, and is gone.
class Jack : public Component {
public:
    List<Ref<TriggerBixel>> damages;
    Ref<SceneObject> leftArm, rightArm;

    Routine Slap(int team, int attacker, bool mine);
};

/// Each use is one turn of the crank; after the last, the jack springs out.
class JackInTheBox : public Item {
public:
    Template jack;
    Ref<SceneObject> crank;
    int cranks = 5; // the turns that it takes

    static void DeclareCalls(Calls<JackInTheBox>& calls);

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    float Usage() const override { return static_cast<float>(turns); }
    void SyncUsage(float usage) override;

    Routine Turn();
    void Jackaroo();

    RoutineHandle cranking;
    int turns = 0;
    bool sprung = false;
};

} // namespace tolvenar
