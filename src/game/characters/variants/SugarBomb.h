#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// A bomb that doubles in size at each bounce, and goes off at the third or when it meets a character.
class SugarBomb : public Component {
public:
    Template explosion; // carries a `BixelBasicTrigger`
    bool mine = false;
    float gravity = 80;

    void OnCreate() override { ApplyGravity(); }
    void OnCollisionEnter(const Collision&) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Grow();
    void ApplyGravity() const;
    void Explode(bool armed);

    int count = 0; // of its bounces
    bool canScale = true, spent = false;
};

} // namespace tolvenar
