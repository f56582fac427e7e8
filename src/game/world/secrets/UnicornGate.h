#pragma once

#include "engine/math/Color.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class Item;
class MeshRenderer;
class TrailRenderer;

/// A locked mount stays where it is, and cannot be boarded.
void SetMountLocked(Item& mount, bool locked);

/// The unicorn key opens it, and frees the unicorn.
class UnicornGate : public Secret {
public:
    Ref<Item> unicorn;
    Ref<SceneObject> leftGate, rightGate; // the left turns about its z axis, the right about its y axis
    Ref<SceneObject> flourish;            // inactive until then

    static void DeclareCalls(Calls<UnicornGate>& calls);

    /// On the machine of the player who brings the key.
    void Deliver() const;

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    Routine OpenGate();

    bool opened = false;
};

/// Flies the unicorn key from spot to spot, and runs colours through it and down its trail.
class UnicornKeyVisual : public Component {
public:
    Ref<MeshRenderer> keyRend;
    Ref<TrailRenderer> trail;
    List<Color> colors; // one a second, round and round
    float speed = 5;
    List<Ref<SceneObject>> moveSpots;

    void ChangeSpot() { curSpot = (curSpot + 1) % moveSpots.Count(); }

    void OnStart() override { Start(ChangeColor()); }
    void OnFrame() override;

private:
    Routine ChangeColor();
    void ShowColors(float t) const;

    int curSpot = 0;
};

} // namespace tolvenar
