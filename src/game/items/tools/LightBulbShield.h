#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class MeshRenderer;
class ParticleSystem;

/// Wraps its holder, who cannot walk meanwhile, in a bubble. Each Santa weapon that strikes it costs a point of health.
class LightBulbShield : public Item {
public:
    Ref<MeshRenderer> shield, reversedShield; // from outside, with the volume, and from within
    Ref<MeshRenderer> bulb;
    Ref<ParticleSystem> fuel; // the glow
    Ref<AudioSource> stopSound;
    /// By health, from 1.
    List<Color> colors{{1, 0, 0, 0.25f}, {1, 1, 0, 0.25f}, {0, 1, 0, 0.25f}};
    bool usingShield = false;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;
    void SyncMe(int value) override;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float Usage() const override { return usingShield ? 1 : 0; }
    void SyncUsage(float usage) override;

    void SetShielding(bool up);
    void ShowPoints() const;
};

} // namespace tolvenar
