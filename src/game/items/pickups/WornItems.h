#pragma once

#include "engine/render/Material.h"
#include "game/items/Item.h"

namespace tolvenar {

/// Is used up as it is taken, leaving its mark on the taker for good.
class GoldenGear : public Item {
public:
    static void DeclareCalls(Calls<GoldenGear>& calls);

    void Equip(int id) final;
    void UseItem(Vec3) final {}
    void SetPosition() final {}

private:
    virtual void Adorn(Bixel& /*taker*/) {}
    void SendState(Player joiner) const final;
    void SyncWearer(int id);

    Ref<Bixel> wearer;
};

class GoldenBoots : public GoldenGear {
public:
    SharedMaterial gold;

private:
    void Adorn(Bixel& taker) override;
};

/// Only glitter.
class GoldenGloves : public GoldenGear {};

class GoldenHat : public GoldenGear {
public:
    Ref<SceneObject> hat;

private:
    void Adorn(Bixel& taker) override;
};

/// Worn on the hands until dropped.
class BixelGlove : public Item {
public:
    Ref<SceneObject> leftGlove, rightGlove;

    void UseItem(Vec3) override {}
    void SetPosition() override;
    void Drop() override;

    void OnCreate() override;

private:
    Ref<SceneObject> rack; // the gloves' parent while nobody wears them
};

} // namespace tolvenar
