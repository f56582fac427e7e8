#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class Animator;
class TransformSync;
class UnicornKeyVisual;

/// An item that is used up when it is carried to its secret. The secret's volume is a trigger on the layer
/// `PickUpTrigger`, on the secret's own object.
class KeyItem : public Item {
public:
    void Equip(int id) override;
    void Drop() override;
    void UseItem(Vec3) override {}
    void SetPosition() override;

    void OnTriggerEnter(Collider& other) override;

protected:
    /// If `touched` is this key's secret: tells it, and returns true.
    virtual bool Unlock(SceneObject& touched) = 0;
    /// Whether this machine is the one to notice the touch.
    virtual bool Decides() const;
    void HoldOverhead(SceneObject& anchor);

private:
    void SetCarried(bool carried) const;
};

/// A key that can also be brandished.
class SwungKey : public KeyItem {
public:
    void UseItem(Vec3) override { Slice(); }

protected:
    virtual void Slice();
};

class MouseCheese : public KeyItem {
    void SetPosition() override;
    bool Unlock(SceneObject& touched) override;
};

class GumDrop : public KeyItem {
public:
    int id = 0;

private:
    void SetPosition() override;
    bool Unlock(SceneObject& touched) override;
};

class SnowmanPart : public KeyItem {
public:
    int partID = 0;

private:
    void SetPosition() override;
    bool Unlock(SceneObject& touched) override;
};

class CandlePart : public KeyItem {
public:
    int partID = 0;

private:
    void SetPosition() override;
    bool Unlock(SceneObject& touched) override;
};

class FishKey : public KeyItem {
    bool Unlock(SceneObject& touched) override;
};

class ChestKey : public SwungKey {
    bool Unlock(SceneObject& touched) override;
};

class UnicrabHorn : public SwungKey {
    bool Unlock(SceneObject& touched) override;
    bool Decides() const override { return Network::IsMaster(); } // the crab walks there
};

/// Opens the unicorn's gate or the narwhal's shrine, and flies about while nobody holds it.
class UnicornKey : public KeyItem {
public:
    Ref<TransformSync> t;
    Ref<UnicornKeyVisual> vis;
    Ref<Animator> anim;

    void Equip(int id) override;
    void Drop() override;
    void DisableMe() override;

private:
    bool Unlock(SceneObject& touched) override;
    void SetFlying(bool flying) const;
};

/// Shows one of its flavours.
class GumDropRandomizer : public Component {
public:
    List<Ref<SceneObject>> gumDrop; // all inactive

    void OnStart() override { Random::Pick(gumDrop)->SetActive(true); }
};

} // namespace tolvenar
