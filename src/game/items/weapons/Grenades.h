#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class ParticleSystem;

/// The first use pulls the cap and starts the clock; the second throws it.
class CappedGrenade : public Item {
public:
    Ref<RigidBody> cap;
    float throwAmount;

    static void DeclareCalls(Calls<CappedGrenade>& calls);

    void UseItem(Vec3 dir) final;

    void OnFrame() override;

protected:
    CappedGrenade(float throwAmount, float fuseTime) : throwAmount(throwAmount), fuseTime(fuseTime) {}

    virtual void Opened() = 0;
    /// Undoes `Opened`.
    virtual void Closed() = 0;
    virtual void Thrown() = 0;
    /// Each frame once the time is up.
    virtual void BurnOut() = 0;

    bool opened = false;

    /// On the owner, once the time is up: has every other machine end it too, as one that heard of the pick-up only
    /// after the holder had fallen there never lit the fuse.
    void TellBurntOut() const;

private:
    bool IsThrown() const;
    void PullCap();
    /// Puts the cap back on, and stops the clock.
    void CloseCap();
    /// 1 once the cap is off.
    float Usage() const override { return opened ? 1 : 0; }
    void SyncUsage(float usage) override;
    void SendState(Player joiner) const override;
    void SyncFuse(float burnt, bool thrown);

    float fuseTime, timer = 0;
    Ref<SceneObject> capSeat; // what the cap sits on while it is on
    Pose capPose;
    RoutineHandle capFall; // until the cap that flew off is gone
};

class Grenade : public CappedGrenade {
public:
    Grenade() : CappedGrenade(40, 3) {}

    void SetPosition() override;

private:
    void Opened() override;
    void Closed() override;
    void Thrown() override;
    void BurnOut() override;
};

/// Ends as a smoking prop that nobody can take.
class SmokeGrenade : public CappedGrenade {
public:
    Ref<ParticleSystem> smoke;
    Ref<AudioSource> throwSound, leakSound;

    SmokeGrenade() : CappedGrenade(30, 15) {}

    void SetPosition() override;

    void OnFrame() override;

private:
    void Opened() override;
    void Closed() override;
    void Thrown() override;
    void BurnOut() override;
};

} // namespace tolvenar
