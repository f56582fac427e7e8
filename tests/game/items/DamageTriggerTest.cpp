/*
 * Stages hits by the player on two halted bots and reads the outcome from the floating amounts,
 * from health and from whether a copy is still enabled. Plain volumes and hitscan checks come
 * first, then the pool that lends copies out again, then the bombs, shots, frisbee, shield, rocket
 * and grenade built on them. Launch, or a pool's GetTCObject, gives a copy its team, its
 * attacker's view id and a flag telling whether it is the attacker's own copy. That flag decides
 * whether a touch is reported. Time moves on only through the RunFor, RunFrames and RunUntil
 * calls, so their order and lengths are part of what is tested.
 */
#include "content/items/DamageKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/FloatingText.h"
#include "game/Layers.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/items/projectiles/ThrownProjectiles.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/items/triggers/TriggerBixel.h"
#include "support/Blocks.h"
#include "support/PlayTest.h"

#include <optional>

namespace tolvenar {
namespace {

constexpr int damage = 4;

/// A damage volume that counts what it touches besides reporting.
class Probe : public TriggerBixel {
public:
    // Rises even where no hit is reported: the copy from another machine ends with one touch and
    // no amount.
    int touches = 0;

protected:
    void Triggered(Collider& /*other*/) override { ++touches; }
};

const Template probe("Probe", [](SceneObject& root) { AddDamage<Probe>(root, damage, 1); });

/// The player faces two halted bots; each hit in the player's name shows its amount over the bot that took it.
struct DamageTriggerTest : PlayTest {
    void SetUp() override {
        PlayTest::SetUp();
        PlayBixel(0, ModeId::FreeForAll, 2);
        Stand(Target(), {0, 0, 30});
        Stand(*Bot(1), {30, 0, 30});
        RunFor(0.2f);
        // Reported reads everything on show, so amounts left from the setup would be taken for the
        // test's own.
        FloatingText::Clear();
    }

    static Bixel& Me() { return *Human().As<Bixel>(); }
    static Bixel& Target() { return *Bot(0).As<Bixel>(); }
    /// The middle of the target's body, clear of the floor for a volume of radius 1.
    static Vec3 Middle() { return Target().mainCol->WorldBounds().Center(); }
    /// The amounts that the player has seen dealt, in order.
    static List<std::string> Reported() {
        List<std::string> amounts;
        for (const FloatingText& shown : FloatingText::Showing()) amounts.Add(shown.text);
        return amounts;
    }
    /// A collider of the target's own, standing out in front of it, clear of its body.
    static Collider& AddLimb(Layer layer, float ahead = 6) {
        SceneObject& limb = Target().object.AddChild("Extra limb", {0, 2, ahead});
        limb.SetLayer(layer);
        // The sphere belongs to a child of the target, so a hit on it has to be traced back to the
        // Bixel that owns it.
        return limb.Add<SphereCollider>(1);
    }

    /// In the player's name, and on his team unless told otherwise.
    Probe& Fire(Vec3 at, bool mine, std::optional<int> team) {
        // The view id stays the player's even when another team is passed, so a test can vary the
        // team without changing who is credited.
        TriggerBixel& copy = TriggerBixel::Launch(probe, team.value_or(Me().team), Me().ViewId(), mine, at, {});
        return *copy.object.Get<Probe>();
    }
};

/// Where a volume goes off, and what it is to report.
struct Touch {
    const char* name;
    bool mine, teammate, twoLimbs, blocked;
    List<std::string> reported;
    int touches;
};

void PrintTo(const Touch& touch, std::ostream* out) { *out << touch.name; }

// A blocked hit still counts as a touch and shows a 0, while a teammate gives neither a touch nor
// an amount. The two-limb rows expect one touch, not two, because a volume counts a Bixel once
// however many of its colliders are inside.
const Touch touches[] = {
    {"enemy", true, false, false, false, {"4"}, 1},
    {"enemyWithTwoLimbsInside", true, false, true, false, {"4"}, 1},
    {"blockOfAnEnemy", true, false, true, true, {"0"}, 1},
    {"teammate", true, true, true, false, {}, 0},
    {"anotherMachinesCopy", false, false, true, false, {}, 1},
};

struct VolumeTouch : DamageTriggerTest, testing::WithParamInterface<Touch> {};

TEST_P(VolumeTouch, ReportsEachEnemyOnceFromTheAttackersCopyAndLeavesTeammatesAlone) {
    const Touch& touch = GetParam();
    Bixel& target = Target();
    Vec3 at = Middle();
    if (touch.twoLimbs) {
        // Two limbs in reach, and the body out of it.
        const Layer layer = touch.blocked ? layers::BlockDamage : layers::Bixel;
        at = AddLimb(layer).object.Position();
        // The volume sits on the first limb at 6 units and the second is at 6.8, so their centres
        // are 0.8 apart and both spheres of radius 1 overlap it.
        AddLimb(layer, 6.8f);
        RunFrames(2);
    }
    // For the teammate row the volume joins the target's team, which leaves the target where it
    // stands and changes nothing else about the shot.
    const Probe& copy = Fire(at, touch.mine, touch.teammate ? std::optional(target.team) : std::nullopt);
    RunFor(0.3f);
    EXPECT_EQ(Reported(), touch.reported);
    EXPECT_EQ(copy.touches, touch.touches);
    // The expected loss is read from the first amount: "4" costs 4 health, while "0" and an empty
    // list both cost nothing.
    const int dealt = touch.reported.empty() ? 0 : std::stoi(touch.reported[0]);
    EXPECT_EQ(target.health, target.maxHealth - dealt);
    EXPECT_EQ(Bot(1)->health, Bot(1)->maxHealth);
}

INSTANTIATE_TEST_SUITE_P(DamageTriggerTest, VolumeTouch, testing::ValuesIn(touches), testing::PrintToStringParamName());

TEST_F(DamageTriggerTest, AHitscanShotReportsFromTheAttackersMachineAloneAndNothingThroughABlockOrToATeammate) {
    Bixel& target = Target();
    Collider& block = AddLimb(layers::BlockDamage);
    const int mine = Me().team, attacker = Me().ViewId();
    // This call fails on the flag for the attacker's machine and the next on the team, so neither
    // may leave an amount behind.
    TriggerBixel::DamageChecker(mine, *target.mainCol, attacker, false, damage, Middle());
    TriggerBixel::DamageChecker(target.team, *target.mainCol, attacker, true, damage, Middle());
    EXPECT_EQ(Reported(), List<std::string>{});
    TriggerBixel::DamageChecker(mine, block, attacker, true, damage, Middle());
    TriggerBixel::DamageChecker(mine, *target.mainCol, attacker, true, damage, Middle());
    TriggerBixel::DamageChecker(mine, *target.mainCol, attacker, true, damage, Middle()); // no hit list: again
    EXPECT_EQ(Reported(), (List<std::string>{"0", "4", "4"}));
    // Three reports but two losses: 0 + 4 + 4 takes off 8, which is twice the damage of 4.
    EXPECT_EQ(target.health, target.maxHealth - 2 * damage);
}

TEST_F(DamageTriggerTest, APoolGrowsOnlyWhenEmptyGivesBackTheLastReturnedFirstAndEachTakeHitsAfresh) {
    TriggerBixelPool pool(probe);
    const auto take = [&](Vec3 at) -> Probe& {
        return *pool.GetTCObject(Me().team, Me().ViewId(), true, at, {}).Get<Probe>();
    };
    // Twenty units up, the copies touch nobody, so this part tests lending alone and leaves no
    // amounts for the check at the end.
    const Vec3 aside = Middle() + Vec3::up * 20;
    Probe& first = take(aside);
    Probe& second = take(aside);
    EXPECT_NE(&first, &second);
    first.DisableMe();
    second.DisableMe();
    second.DisableMe(); // ended twice, as a hit and a timer may both end it: back once only
    // The last one back is the first one out. Had the double ending put second in the pool twice,
    // the next take would hand it out again in place of first.
    EXPECT_EQ(&take(aside), &second);
    EXPECT_EQ(&take(aside), &first);
    // Both earlier copies are out again, so the pool is empty and has to make a new one.
    Probe& third = take(aside);
    EXPECT_NE(&third, &first);
    EXPECT_NE(&third, &second);

    // The same copy, taken again where it hit, hits the same Bixel again.
    third.DisableMe();
    // Asserted rather than expected: with a different copy, the second hit below would prove
    // nothing about the hit list being cleared.
    ASSERT_EQ(&take(Middle()), &third);
    RunFor(0.2f);
    third.DisableMe();
    ASSERT_EQ(&take(Middle()), &third);
    RunFor(0.2f);
    EXPECT_EQ(Reported(), (List<std::string>{"4", "4"}));
    EXPECT_EQ(Target().health, Target().maxHealth - 2 * damage);
}

TEST_F(DamageTriggerTest, ABurstHurtsItsOwnAttackerAndEveryTeamAndTheFirstOfTwoFiringsEndsIt) {
    Bixel& me = Me();
    Bixel& target = Target();
    Stand(target, {0, 0, 3});
    RunFor(0.2f);
    const Template burst("Burst", [](SceneObject& root) { AddBurst(root, damage, 6, effects::Puff()).effectTime = 1; });
    NeutralTrigger& blast = *burst.Create({0, 2, 1.5f}).Get<NeutralTrigger>();
    // Fired in the player's own team and name, yet the player is hurt too: a burst spares neither
    // its attacker nor his side. Bot(1), far off to the side, stays whole.
    blast.Activate(me.team, me.ViewId(), true);
    RunFor(0.6f);
    EXPECT_EQ(me.health, me.maxHealth - damage);
    EXPECT_EQ(target.health, target.maxHealth - damage);
    EXPECT_EQ(Bot(1)->health, Bot(1)->maxHealth);

    blast.Activate(target.team, me.ViewId(), true); // fired again at once: it hurts both afresh
    RunFor(0.2f);
    EXPECT_EQ(me.health, me.maxHealth - 2 * damage);
    EXPECT_EQ(target.health, target.maxHealth - 2 * damage);
    // With an effectTime of 1, the first firing is 0.6 + 0.2 + 0.3 = 1.1 seconds old here and the
    // second only 0.5. The burst is off already, so firing again does not put off the first end.
    RunFor(0.3f);
    EXPECT_FALSE(blast.IsEnabled()) << "the first firing's second is up";
}

TEST_F(DamageTriggerTest, AThrownBombPassesItsThrowerAndIsThrownAgainOnceItHasGoneOff) {
    const Template bomb("Bomb", [](SceneObject& root) {
        auto& thrown = AddDamage<WarBomb>(root, 0, 0.5f);
        // Neither the bomb nor its burst carries damage, so the test is about flight, stopping and
        // reuse and nobody's health changes.
        thrown.type = WarBomb::Type::None;
        thrown.explosion2 = AddBurst<BixelBasicTrigger>(root.AddChild("Burst"), 0, 1, effects::Puff());
        root.Add<RigidBody>();
    });
    TriggerBixelPool pool(bomb);
    // Of another team, so that the thrower counts as a target and only the bomb's own rule spares him.
    const auto throwOne = [&](Vec3 from) -> WarBomb& {
        WarBomb& thrown = *pool.GetTCObject(Target().team, Me().ViewId(), true, from, {}).Get<WarBomb>();
        // Has to be set on every throw, before any time runs, because the bomb starts inside the
        // thrower's body and would otherwise meet it first.
        thrown.toAvoid = Me().object;
        thrown.object.Get<RigidBody>()->AddImpulse(Vec3::forward * 5);
        return thrown;
    };
    // From inside the thrower, on to the floor ahead.
    WarBomb& first = throwOne(Me().mainCol->WorldBounds().Center());
    RunFor(0.1f);
    EXPECT_TRUE(first.IsEnabled()) << "its thrower's body does not stop it";
    ASSERT_TRUE(RunUntil([&] { return !first.IsEnabled(); }, 3)) << "the floor does";
    EXPECT_TRUE(first.explosion2->IsEnabled());
    const Ref<RigidBody> body = first.object.Get<RigidBody>();
    // A bomb that has gone off is held still by making its body kinematic. The next throw must
    // undo this, or the impulse would not move it.
    EXPECT_TRUE(body->IsKinematic());

    // Leaves time for the burst to finish, so that the bomb is back in its pool before the next
    // throw asks for one.
    RunFor(1.5f);
    const Vec3 from{-20, 8, 0};
    ASSERT_EQ(&throwOne(from), &first);
    EXPECT_FALSE(body->IsKinematic());
    // The impulse runs along z, so a body left kinematic would stay at from.z and miss the half
    // unit asked for below.
    RunFor(0.2f);
    EXPECT_GT(first.object.Position().z, from.z + 0.5f) << "a bomb reused from the pool flies like a new one";
}

/// A plain shot that hops 5 units twenty times a second, thirty times, with a splash.
const Template hopper("Hopper", [](SceneObject& root) {
    Dress(AddDamage<FlyingBixel>(root, damage, 0.3f),
          {.shape = Ellipsoid(Vec3::one * 0.3f, Color::white), .leavesMark = false});
});

TEST_F(DamageTriggerTest, AHoppingShotStopsAtAWallAheadBeforeItMovesOnTheAttackersMachineAndAtItsTouchElsewhere) {
    const Vec3 from{-40, 10, 0};
    // The box is 0.5 deep around 3.25, so its near face is 3 units ahead. That is less than one
    // hop of 5, so a shot that checked only where it lands could pass the wall.
    blocks::Box(from + Vec3::forward * 3.25f, {4, 4, 0.5f});
    RunFrames(2);
    const FlyingBixel& mine =
        *TriggerBixel::Launch(hopper, Me().team, Me().ViewId(), true, from, {}).object.Get<FlyingBixel>();
    // Checked with no frame run since the launch: the look ahead has to happen within Launch
    // itself.
    EXPECT_FALSE(mine.IsEnabled()) << "its look ahead met the wall";
    const FlyingBixel& theirs =
        *TriggerBixel::Launch(hopper, Me().team, Me().ViewId(), false, from, {}).object.Get<FlyingBixel>();
    // The other machine's copy gets no look ahead, so it is still flying here and has to end by
    // its touch.
    EXPECT_TRUE(theirs.IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return !theirs.IsEnabled(); }, 0.5f));
    EXPECT_NEAR(theirs.object.Position().z, from.z + 3, 0.8f) << "where its volume met the wall";
}

TEST_F(DamageTriggerTest, AHoppingShotThatMeetsNothingEndsAHundredAndFiftyUnitsOutWithItsSplashInTheAir) {
    const Vec3 from{-40, 30, -60};
    const FlyingBixel& shot =
        *TriggerBixel::Launch(hopper, Me().team, Me().ViewId(), true, from, {}).object.Get<FlyingBixel>();
    // Thirty hops at twenty a second last 1.5 seconds. At 1.4 the shot must still fly with its
    // splash silent, and the wait after that allows until 1.7.
    RunFor(1.4f);
    EXPECT_TRUE(shot.IsEnabled());
    EXPECT_FALSE(shot.effect.particles[0]->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !shot.IsEnabled(); }, 0.3f));
    // Thirty hops of 5 make 150 units along z, from -60 to 90. The narrow tolerance shows that no
    // hop is lost or added.
    EXPECT_TRUE(IsNear(shot.object.Position(), from + Vec3::forward * 150, 0.01f));
    EXPECT_TRUE(shot.effect.particles[0]->IsPlaying());
}

/// A frisbee of damage 2 that flies 105 units out in 1.5 s, and back.
const Template frisbee("Frisbee", [](SceneObject& root) {
    AddDamage(root, 2, 1);
    root.Add<Frisbee>().SetEnabled(false);
});

TEST_F(DamageTriggerTest, AFrisbeeHitsOnTheWayOutAndHarderOnTheWayBackAndEndsAtOnceWithoutItsThrower) {
    TriggerBixelPool pool(frisbee);
    const auto throwOne = [&](SceneObject& thrower) -> TriggerBixel& {
        TriggerBixel& edge =
            *pool.GetTCObject(Me().team, Me().ViewId(), true, Middle() + Vec3::back * 10, {}).Get<TriggerBixel>();
        edge.object.Get<Frisbee>()->Throw(Vec3::forward, thrower);
        return edge;
    };
    const TriggerBixel& edge = throwOne(Me().object);
    Bixel& target = Target();
    // Just past the 1.5 seconds of the way out: the target, 10 units ahead of the start, has been
    // hit once for 2, and the turn has raised the damage to 3.
    RunFor(1.6f);
    EXPECT_EQ(target.health, target.maxHealth - 2);
    EXPECT_EQ(edge.damage, 3) << "on its way back";
    ASSERT_TRUE(RunUntil([&] { return !edge.IsEnabled(); }, 2));
    // Out and back together cost 2 + 3 = 5, so the turn must also let the same target be hit a
    // second time.
    EXPECT_EQ(target.health, target.maxHealth - 5);
    EXPECT_LT(Distance(edge.object.Position(), Me().object.Position()), 0.5f) << "back in its thrower's hands";
    // The raise has to be undone at the end, because the pool lends this same copy out again and
    // the next throw must start at 2.
    EXPECT_EQ(edge.damage, 2);

    // A bare object serves as thrower, so that it can be destroyed in mid-flight without taking
    // the player along.
    SceneObject& gone = SceneObject::Create("Thrower", Middle() + Vec3::back * 20);
    ASSERT_EQ(&throwOne(gone), &edge);
    RunFor(1.6f);
    ASSERT_EQ(edge.damage, 3);
    gone.Destroy();
    RunFrames(2);
    EXPECT_FALSE(edge.IsEnabled());
    EXPECT_EQ(edge.damage, 2);
    EXPECT_EQ(&throwOne(Me().object), &edge) << "back in its pool";
}

TEST_F(DamageTriggerTest, AShieldEndsTheOtherTeamsShotsWithAPopAndLetsItsOwnSidesThrough) {
    // Raised by the target, as a ride raises one about itself, though here well away from him.
    SceneObject& bubble = Target().object.AddChild("Shield");
    // With a radius of 2 the bubble covers z from 8 to 12, right across the path of shots that
    // start at z 0.
    bubble.SetPosition({-40, 10, 10});
    bubble.SetLayer(layers::SantaShield);
    bubble.Add<SphereCollider>(2).SetTrigger(true);
    auto& shield = bubble.Add<DestroyProjectile>();
    shield.team = Target().team;
    shield.blockSound = AddSound(bubble, sounds::Pop);
    RunFrames(2);
    // Another machine's copies, which do not look ahead.
    const auto shoot = [&](int team) -> const FlyingBixel& {
        return *TriggerBixel::Launch(hopper, team, Me().ViewId(), false, {-40, 10, 0}, {}).object.Get<FlyingBixel>();
    };
    const FlyingBixel& friendly = shoot(Target().team);
    RunFor(0.3f);
    EXPECT_TRUE(friendly.IsEnabled());
    // Beyond 12 means out on the far side. The friendly shot goes first, so that the silence can
    // be checked before the hostile one sets off the pop.
    EXPECT_GT(friendly.object.Position().z, 12);
    EXPECT_FALSE(shield.blockSound->IsPlaying());

    const FlyingBixel& hostile = shoot(Me().team);
    ASSERT_TRUE(RunUntil([&] { return !hostile.IsEnabled(); }, 0.3f));
    EXPECT_LT(hostile.object.Position().z, 10);
    EXPECT_TRUE(shield.blockSound->IsPlaying());
}

TEST_F(DamageTriggerTest,
       ALockedOnRocketTurnsAfterItsMarkUntilItIsWithinSevenAndAHalfUnitsAndFliesStraightOnFromThere) {
    const Template rocket("Rocket", [](SceneObject& root) {
        root.Add<RigidBody>().SetUseGravity(false);
        root.Add<LockOn>();
    });
    SceneObject& mark = SceneObject::Create("Mark", {-40, 10, 40});
    SceneObject& flier = rocket.Create({-40, 10, 0});
    LockOn& lock = *flier.Get<LockOn>();
    lock.lockedTo = mark;
    const auto heading = [&] { return flier.Get<RigidBody>()->Velocity().Normalized(); };
    RunFrames(3);
    mark.SetPosition({-30, 10, 40});
    RunFrames(2);
    // Seen from the start, the moved mark lies 10 aside and 40 ahead, which is a sideways share of
    // about 0.24. The check asks for 0.1 after two frames, so the rocket may turn gradually.
    EXPECT_GT(heading().x, 0.1f) << "it turns after its mark";
    EXPECT_NEAR(flier.Get<RigidBody>()->Velocity().Length(), 80, 0.01f);
    // The lock lets go of its mark by emptying lockedTo, and that is the sign that the chase is
    // over.
    ASSERT_TRUE(RunUntil([&] { return !lock.lockedTo; }, 1));
    // At 80 units a second and 60 frames a second, one frame covers about 1.33 units. The
    // tolerance is a frame and a half, 2 units, since the lock may end anywhere within a step.
    EXPECT_NEAR(Distance(flier.Position(), mark.Position()), 7.5f, 80 * 1.5f / 60);
    const Vec3 straight = heading();
    // Moves the mark 30 units to the other side, where a rocket still steering would visibly
    // change its heading.
    mark.SetPosition({-60, 10, 40});
    RunFrames(5);
    EXPECT_TRUE(IsNear(heading(), straight, 0.001f));
}

TEST_F(DamageTriggerTest, AGrenadeThatMeetsAnEnemyHurtsHimOnceAsItFliesAndOnceMoreAsItBursts) {
    const Template grenade("Grenade", [](SceneObject& root) {
        auto& thrown = AddDamage<TimedExplosion>(root, 3, 0.5f);
        thrown.explosion = AddBurst(root.AddChild("Burst"), 5, 3, effects::Puff());
        thrown.force = thrown.upAmount = 0; // dropped on him
        thrown.explosionTimer = 1;
        root.Add<RigidBody>().SetUseGravity(false);
    });
    TriggerBixelPool pool(grenade);
    Bixel& target = Target();
    TimedExplosion& thrown = *pool.GetTCObject(Me().team, Me().ViewId(), true, Middle(), {}).Get<TimedExplosion>();
    // Starts the fuse rather than the burst: half a second later only the 3 from the grenade's own
    // volume is gone, and the 5 follows once the timer of 1 second has run out.
    thrown.Explode();
    RunFor(0.5f);
    EXPECT_EQ(target.health, target.maxHealth - 3);
    RunFor(0.6f);
    EXPECT_EQ(target.health, target.maxHealth - 3 - 5) << "the burst has a hit list of its own";
    EXPECT_FALSE(thrown.IsEnabled());
    EXPECT_TRUE(thrown.explosion->IsEnabled());
    EXPECT_EQ(Me().health, Me().maxHealth);
}

} // namespace
} // namespace tolvenar
