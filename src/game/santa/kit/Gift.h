#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class MeshRenderer;
class Santa;

/// A present that belongs under the tree. A Santa carries it there; Bixels can run off with it.
class Gift : public Item {
public:
    Ref<MeshRenderer> paper, ribbon;
    Ref<Collider> reach;
    Ref<Santa> santa; // who carries it, or has delivered it
    bool placed = false;

    static void DeclareCalls(Calls<Gift>& calls);

    bool IsUpForGrabs() const { return !IsBeyondBixels() && !destroyed; }
    void TakenBy(Santa& carrier);
    /// The Santa has put it down.
    void LetGo();
    /// It stays at `position` for good.
    void Settle(Vec3 position);

    bool CanBeTakenBy(const Bixel& bixel) const override { return IsUpForGrabs() && Item::CanBeTakenBy(bixel); }
    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;
    void ReceiveDrop() override;
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// In a Santa's hand, or under the tree.
    bool IsBeyondBixels() const override { return santa || placed; }
    bool MayDrop(const CallSender& sender) const;
    /// Whether the player plays a Santa, who may take the gift out of any Bixel's hands.
    static bool PlaysASanta(const Player& player);
    void ChangeColor(Vec3 r, Vec3 b);

    Vec3 paperColor = Vec3::one, ribbonColor = Vec3::one;
    bool carried = false;
    /// A Bixel of this machine's took it before hearing that a Santa had, and the others may hear of that take after
    /// the Santa has put it down.
    bool takenBehindTheSanta = false;
};

} // namespace tolvenar
