#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"

#include <optional>

namespace tolvenar {

class Bixel;
class NetworkView;

/// Deep water round an island on the origin. Each machine watches only its own player: a shadow closes in on whoever
/// stays in the volume, and the shark bites when the time is up. It hears one collider, so give it only one.
class SharkTrigger : public Component {
public:
    struct SharkTarget {
        Ref<Bixel> c;
        Vec3 startPos;  // of the shadow
        float time = 0; // seconds hunted
        int sign = 1;   // -1 while out of the water, when the time runs back
    };
    static constexpr float shadowHeight = 42; // at the bite; it starts at 0

    Ref<SceneObject> sharkShadow; // looks down on the water, with its right axis towards the prey
    Ref<SceneObject> shark;       // its animator, if any, gets the trigger "Bite"
    float sharkTime = 5;          // seconds
    std::optional<SharkTarget> currentTarget;

    static void DeclareCalls(Calls<SharkTrigger>& calls);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CloseIn(const SharkTarget& target) const;
    void Attack(Vec3 pos, Vec3 returnPos);
    Routine SharkBite(Vec3 pos, Vec3 returnPos);

    Ref<NetworkView> netView;
    RoutineHandle bite;
};

/// What the shark's shadow casts on the sea: it lies below `source`, and grows as that rises from the water.
class SharkSilhouette : public Component {
public:
    Ref<SceneObject> source;
    float height = 0.25f; // in the world: just over the sea

    void OnAfterFrame() override;
};

} // namespace tolvenar
