#pragma once

#include "game/items/projectiles/ThrownProjectiles.h"

namespace tolvenar {

class Graham;
class MeshRenderer;

/// One of Graham's hammers. Thrown, it lies where it lands until he walks over it.
class MarshHammer : public ForceBixel {
public:
    Ref<Graham> myGraham; // while he holds it
    Ref<MeshRenderer> mesh;
    Ref<SceneObject> beacon; // shows while it lies about
    float spinSpeed = 15;    // degrees per second
    float flyingRadius = 0.5f, lyingRadius = 0.5f;

    bool landed = false;

    void EnableMe() override;
    void DisableMe() override;
    /// Ends its flight where it is.
    void Lie();

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Triggered(Collider& other) override;

    Ref<Graham> pickUpG;
};

} // namespace tolvenar
