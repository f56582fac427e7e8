#include "content/characters/Roster.h"
#include "content/characters/santas/SantaProps.h"
#include "content/items/DamageKit.h"
#include "content/items/Items.h"
#include "content/items/places/ItemPlaces.h"
#include "content/match/SpawnLists.h"
#include "content/vehicles/Rides.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/PowerUpItem.h"
#include "game/items/pickups/WornItems.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/sources/Present.h"
#include "game/items/sources/PresentPowerUp.h"
#include "game/items/sources/Tree.h"
#include "game/items/tools/FuelledItems.h"
#include "game/items/tools/HangGlider.h"
#include "game/items/tools/LightBulbShield.h"
#include "game/items/tools/PortalGun.h"
#include "game/items/triggers/TimedTriggers.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/items/weapons/Bows.h"
#include "game/items/weapons/Grenades.h"
#include "game/items/weapons/JackInTheBox.h"
#include "game/items/weapons/Spinner.h"
#include "game/items/weapons/Staffs.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

constexpr Vec3 ahead{0, 0, 10};

class ItemTest : public OnlineTest {
protected:
    static Bixel& Me() { return *Human().As<Bixel>(); }
    static float Height() { return Me().object.Position().y; }

    /// Alone with the thing, which lies ahead.
    void PlayWith(const Template& item, ModeId mode = ModeId::FreeForAll) {
        Furnish(item);
        PlayBixel(0, mode);
    }
    void PlayOnlineWith(const Template& item) {
        Furnish(item);
        StartOnline();
    }
    /// Takes what lies ahead of the spawn, and returns its view id.
    int StandAndTake() {
        Stand(Me(), {});
        Take();
        return Me().heldItem->ViewId();
    }
    /// A grenade's pin, then its throw.
    void LightAndThrow() {
        Press(MouseButton::Left);
        RunFor(0.5f);
        Press(MouseButton::Left);
    }
    void Furnish(const Template& item) {
        furnishArena = [this, item](Scene& scene) { placed = PlaceItem(scene, item, ahead); };
    }
    void Take(Vec3 spot = ahead, float within = 2) {
        ASSERT_TRUE(WalkTo(spot, within));
        Press(Key::E);
    }

    /// On a joiner who has not heard yet that the item is spent: it lies there fresh, and the joiner's Bixel takes it.
    static void TakeAsIfFresh(int item) {
        Item& fresh = *NetworkView::Find<Item>(item);
        fresh.destroyed = fresh.used = false;
        fresh.SetEnabled(true);
        fresh.object.SetPosition(ahead);
        Me().InteractSpecific(item);
    }

    /// Fires what is held, a shotgun, until it is spent.
    void FireUntilSpent() {
        for (int press = 0; press < 6 && Me().heldItem; ++press) {
            RunFor(0.5f);
            Press(MouseButton::Left);
        }
        ASSERT_FALSE(Me().heldItem);
    }

    void UseFor(float held) {
        Hold(MouseButton::Left);
        RunFor(held);
        Release(MouseButton::Left);
    }

    /// On a slow line among three machines: this one takes the item, and machine 1 takes it too before it hears of
    /// that, and after the service has, so it wins. This one uses the item before the service hears of the other's
    /// take, or after; a third machine sees the use in the first case only. Then comes `thenTheWinner`, well before
    /// the winner hears of this one's take. Returns the item's view id.
    int RaceFor(const Template& item, bool usesFirst, const std::function<void()>& useIt,
                const std::function<void()>& thenTheWinner = {}) {
        const int id = LayOutForARace(item); // slow enough for a whole turn of a crank
        Me().InteractSpecific(id);
        RunFor(usesFirst ? 0.1f : 0.15f);
        if (usesFirst) useIt();
        On(1, [id] { Me().InteractSpecific(id); });
        RunFor(0.05f);
        if (!usesFirst) useIt();
        if (thenTheWinner) thenTheWinner();
        RunFor(3);
        return id;
    }

    /// What has been done with the item, and its holder's view id or 0.
    static std::pair<float, int> UsageAndHolder(int item) {
        const Item& seen = *NetworkView::Find<Item>(item);
        return std::pair(seen.Usage(), seen.myBixel ? seen.myBixel->ViewId() : 0);
    }

    /// Three machines on a slow line, and the item between their Bixels. Returns its view id.
    int LayOutForARace(const Template& item) {
        furnishArena = [this, &item](Scene& scene) { placed = PlaceItem(scene, item, {0, 0, 2}); };
        expectedRefusals.reset(); // of what the first taker sends after the other's takeover
        StartOnline({.seats = {{0}, {1}, {1}}});
        SetWeather(0.6, 0);
        return placed->Get<NetworkView>()->Id();
    }
    void Takes(int machine, int item) {
        On(machine, [item] { Me().InteractSpecific(item); });
    }

    Ref<SceneObject> placed;
};

TEST_F(ItemTest, EWhereverTheRingShowsTakesTheItem) {
    PlayWith(items::candyCaneSpear);
    SceneObject& halo = *placed->Find("Halo");
    const float ring = VisibleBounds(halo).Size().x / 2;
    const Vec3 centre = halo.Position().WithY(0);
    for (const float yaw : {0.f, 90.f, 200.f, 300.f})
        for (const float share : {0.2f, 0.6f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} of the way out, at {} degrees", share, yaw));
            Stand(Me(), centre + Quat::Yaw(yaw) * Vec3::forward * ring * share);
            RunFor(0.2f);
            EXPECT_TRUE(Me().pickupUI->IsActive()) << "the prompt";
            Press(Key::E);
            ASSERT_TRUE(Me().heldItem);
            Press(Key::E); // and down again where it lay
            RunFor(0.5f);
            ASSERT_FALSE(Me().heldItem);
            placed->SetPosition(ahead);
            RunFor(0.3f);
        }
}

TEST_F(ItemTest, ThePromptFollowsABixelThatIsMovedAtOnceFromItemToItem) {
    List<Vec3> spots;
    for (int i = 0; i < 5; ++i) spots.Add(Vec3{static_cast<float>(i) * 12 - 24, 0, 20});
    furnishArena = [&](Scene& scene) {
        for (const Vec3 spot : spots) PlaceItem(scene, items::candyCaneSpear, spot);
    };
    PlayBixel();
    for (const int to : {0, 4, 1, 3, -1, 2, 0, -1, 4, 2}) { // across the others, and off to where none lies
        SCOPED_TRACE(to);
        Stand(Me(), to < 0 ? Vec3{0, 0, -20} : spots[to]);
        for (int frame = 0; frame < 6; ++frame) {
            RunFrames(1);
            EXPECT_EQ(Me().pickupUI->IsActive(), to >= 0) << frame;
            EXPECT_EQ(MenuManager::instance->mobilePickup->color.a, to >= 0 ? 1 : 0.25f)
                << "the touch button, " << frame;
        }
    }
    Press(Key::E);
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(Me().heldItem->object.Position(), Me().object.Position(), 3)) << "the one where it stands";
}

TEST_F(ItemTest, OnePressSwapsWhatIsHeldForTheNearestOtherInReach) {
    List<Ref<SceneObject>> spears;
    furnishArena = [&](Scene& scene) {
        for (const float x : {0.f, 1.5f}) spears.Add(PlaceItem(scene, items::candyCaneSpear, {x, 0, 20}));
    };
    PlayBixel();
    const auto holds = [](const Ref<SceneObject>& spear) { return Me().heldItem && &Me().heldItem->object == spear; };
    Stand(Me(), {0.5f, 0, 20});
    RunFor(0.3f);
    Press(Key::E);
    RunFor(0.3f);
    ASSERT_TRUE(holds(spears[0])) << "the nearer";

    Press(Key::E);
    RunFor(0.3f);
    EXPECT_TRUE(holds(spears[1])) << "the other, with the same press";
    EXPECT_FALSE(spears[0]->Get<Item>()->myBixel) << "and the first let go of";
}

TEST_F(ItemTest, WhileAnItemIsHeldTheFirstSlotShowsTheBixelsPictureForAHeldItem) {
    PlayWith(items::candyCaneSpear);
    const Image& slot = *Menu().attackImages[Bixel::ATTZERO];
    ASSERT_EQ(slot.picture, Me().images[Bixel::ATTZERO]);
    Take();
    RunFor(0.3f);
    ASSERT_TRUE(Me().heldItem);
    EXPECT_EQ(slot.picture, Me().images[Bixel::ITEM]) << "not the item's own";

    Press(Key::E);
    RunFor(0.3f);
    ASSERT_FALSE(Me().heldItem);
    EXPECT_EQ(slot.picture, Me().images[Bixel::ATTZERO]);
}

TEST_F(ItemTest, PresentGivesATimedPowerUpAndComesBack) {
    PlayWith(items::presentBox);
    ASSERT_TRUE(WalkTo(ahead, 1));
    const Ref<Item> gift = Me().heldItem;
    ASSERT_TRUE(gift.As<PowerUpItem>());
    EXPECT_EQ(Menu().powerUpIcon->picture, Menu().powerUps[gift->itemSpawnId]);
    EXPECT_FALSE(placed->Get<Item>()->CanBeTakenBy(Me()));

    Stand(Me(), {});
    RunFor(10);
    EXPECT_TRUE(placed->Get<Item>()->CanBeTakenBy(Me()));
    EXPECT_TRUE(IsNear(placed->Position(), ahead, 0.1f));
    RunFor(5.1f);
    EXPECT_TRUE(gift->destroyed);
    EXPECT_FALSE(Menu().powerUpIcon->picture);

    Me().RandomPowerUp(gift->itemSpawnId);
    EXPECT_EQ(Me().heldItem, gift) << "it is reused";
}

TEST_F(ItemTest, WhatAClimberLetsFallIsSeenAgainAndItsSlotsLightUp) {
    PlayWith(items::bow);
    ASSERT_NO_FATAL_FAILURE(Take());
    const Ref<MeshRenderer> look = placed->GetInChildren<MeshRenderer>();
    Me().SetCooldown(Bixel::SHIFT, 0.1f);
    Me().netView->Call("StartClimbing", To::All, ahead + Vec3::up * 9, Vec3::left, Vec3::right);
    RunFor(0.5f);
    EXPECT_FALSE(look->IsEnabled());
    Me().heldItem->netView->Call("Drop", To::All);
    EXPECT_TRUE(look->IsEnabled());
    Press(Key::Space);
    EXPECT_FLOAT_EQ(Menu().attackImages[Bixel::SHIFT]->color.a, 1);
}

TEST_F(ItemTest, HealStationHealsOnceInTenSeconds) {
    PlayWith(items::healStation);
    Me().SendHit(12, {}, {}, Health::environment);
    ASSERT_TRUE(WalkTo(ahead, 1));
    RunFor(9);
    EXPECT_EQ(Me().health, 13);
    RunFor(1.5f);
    EXPECT_EQ(Me().health, 18);
}

TEST_F(ItemTest, DrawnBowCannotBeDroppedButDeathEndsTheDraw) {
    PlayWith(items::bow);
    Take();
    Hold(MouseButton::Left);
    Me().Interact();
    ASSERT_TRUE(Me().heldItem);
    Kill(Me());
    Release(MouseButton::Left);
    RunFor(0.5f);
    EXPECT_FALSE(placed->Get<Item>()->myBixel);
    EXPECT_TRUE(placed->Get<Item>()->CanDrop());
}

TEST_F(ItemTest, ADropFromTheHoldersMachineWaitsForTheEndOfADrawAndTheBowDrawsFullyInTwoSeconds) {
    const Template* weapons[] = {&items::bow, &items::staff, &items::slingshot};
    List<Ref<Item>> laid;
    furnishArena = [&](Scene& scene) {
        for (int i = 0; i < 3; ++i)
            laid.Add(PlaceItem(scene, *weapons[i], ahead + Vec3::right * (12.f * i)).Get<Item>());
    };
    PlayBixel(0, ModeId::FreeForAll);
    for (int i = 0; i < 3; ++i) {
        const Ref<Item> item = laid[i];
        SCOPED_TRACE(item->object.name);
        ASSERT_NO_FATAL_FAILURE(Take(item->object.Position()));
        ASSERT_EQ(Me().heldItem, item);
        Hold(MouseButton::Left);
        RunFor(1.5f);
        if (const auto bow = item.As<BixelBow>()) EXPECT_NEAR(bow->bowString->factor, 0.75f, 0.02f);
        item->netView->Call("Drop", To::All);
        const bool keeps = weapons[i] != &items::slingshot;
        EXPECT_EQ(item->myBixel == &Me(), keeps) << "only the slingshot lets go while it is drawn";
        RunFor(0.6f);
        if (const auto bow = item.As<BixelBow>()) EXPECT_FLOAT_EQ(bow->bowString->factor, 1);
        Release(MouseButton::Left);
        RunFor(0.5f);
        if (keeps) item->netView->Call("Drop", To::All);
        EXPECT_FALSE(item->myBixel);
        RunFor(0.5f);
    }
}

TEST_F(ItemTest, AFullyChargedFireballAndItsFirstPartAreEachTwoAndAHalfTimesTheirSizeAndItSetsOutAlongTheAim) {
    PlayWith(items::staff);
    ASSERT_NO_FATAL_FAILURE(Take());
    const BixelStaff& staff = *placed->Get<BixelStaff>();
    const SceneObject& plain = staff.fireBall.Create({0, 500, 0}, {});
    const auto launched = [&]() -> Ref<SceneObject> {
        for (const auto& shot : World::FindAll<TriggerBixel>())
            if (shot->object.name == plain.name && &shot->object != &plain) return shot->object;
        return {};
    };
    Hold(MouseButton::Left);
    RunFor(2.2f);
    staff.shootPos->SetRotation(Quat::LookRotation(Vec3::up, Vec3::back)); // the staff swung upright
    Release(MouseButton::Left);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(launched()); }, 1));
    const Ref<SceneObject> ball = launched();
    EXPECT_TRUE(IsNear(ball->LocalScale(), plain.LocalScale() * 2.5f, 0.01f));
    EXPECT_TRUE(IsNear(ball->Child(0).LocalScale(), plain.Child(0).LocalScale() * 2.5f, 0.01f));
    // Seen in the frame that made it, before its first hop: a step along the holder's aim, not along the staff.
    EXPECT_TRUE(IsNear(ball->Position(), staff.shootPos->Position() + Me().object.Forward(), 0.1f));
}

TEST_F(ItemTest, AFireStaffsOrbGlowsPureRedFromEachShotUntilTheNextChargeStartsItFromDarkRedAgain) {
    PlayWith(items::fireStaff);
    ASSERT_NO_FATAL_FAILURE(Take());
    const FireStaff& staff = *placed->Get<FireStaff>();
    const auto orb = [&] { return staff.glowOrb->OwnMaterial().color; };
    EXPECT_EQ(orb(), staff.darkRed);
    UseFor(1);
    RunFor(1);
    EXPECT_EQ(orb(), Color::red);
    Hold(MouseButton::Left);
    RunFor(0.2f);
    const auto gap = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    EXPECT_LT(gap(orb(), staff.darkRed), gap(orb(), staff.red)) << "a tenth of the way from dark red";
    Release(MouseButton::Left);
    RunFor(1);
    EXPECT_EQ(orb(), Color::red);
}

TEST_F(ItemTest, ADroppedBombGoesOffWheneverItEndsAndLiesStillAndAGrenadePullsDownOnlyInFlight) {
    PlayBixel(0, ModeId::FreeForAll);
    const Template bomb("Bomb", [](SceneObject& root) {
        AddDamage<StelfBomb>(root, 0, 1).explosion = AddBurst(root.AddChild("Burst"), 1, 1, effects::Puff());
        root.Get<StelfBomb>()->rb = root.Add<RigidBody>();
    });
    StelfBomb& dropped =
        *TriggerBixel::Launch(bomb, 1, Health::environment, false, {0, 500, 0}, {}).object.Get<StelfBomb>();
    dropped.rb->SetVelocity({0, 0, 30});
    dropped.EnableMe(); // taken again, as a pool does
    EXPECT_EQ(dropped.rb->Velocity(), Vec3::zero);
    dropped.SetEnabled(false); // switched off by something else first
    dropped.DisableMe();
    EXPECT_TRUE(dropped.explosion->IsEnabled());

    const Vec3 pull = Vec3::down * 25;
    const Template grenade("Grenade", [pull](SceneObject& root) {
        auto& thrown = AddDamage<TimedExplosion>(root, 0, 1);
        thrown.explosion = AddBurst(root.AddChild("Burst"), 1, 1, effects::Puff());
        thrown.constForce = pull;
        thrown.explosionTimer = 1;
        root.Add<RigidBody>();
    });
    TimedExplosion& thrown =
        *TriggerBixel::Launch(grenade, 1, Health::environment, false, {0, 600, 0}, {}).object.Get<TimedExplosion>();
    const Ref<RigidBody> body = thrown.object.Get<RigidBody>();
    EXPECT_EQ(body->ConstantForce(), Vec3::zero) << "before the throw";
    thrown.Explode();
    EXPECT_EQ(body->ConstantForce(), pull);
    RunFor(1.1f);
    EXPECT_TRUE(thrown.explosion->IsEnabled());
    EXPECT_EQ(body->ConstantForce(), Vec3::zero);
}

TEST_F(ItemTest, AnItemThatNobodyHasTakenIsNotHurtButItsOwnersWordPutsItAwayTillItIsTakenAgain) {
    PlayWith(items::jetpack);
    Item& jetpack = *placed->Get<Item>();
    const Vec3 where = jetpack.object.Position();
    jetpack.SendHit(5, where, Vec3::up, Me().ViewId());
    RunFor(0.2f);
    EXPECT_EQ(jetpack.health, jetpack.maxHealth) << "only a ride in use is hurt";
    EXPECT_FALSE(jetpack.used);

    jetpack.netView->Call("FoShoDestroy", To::All);
    EXPECT_TRUE(jetpack.used);
    EXPECT_TRUE(jetpack.destroyed);
    EXPECT_EQ(jetpack.object.Position(), Item::parkingSpot);
    EXPECT_TRUE(jetpack.rb->IsKinematic());
    EXPECT_FALSE(jetpack.IsEnabled());
    const NeutralTrigger& vanishing = *jetpack.destroyEffect;
    EXPECT_TRUE(vanishing.IsEnabled());
    EXPECT_TRUE(IsNear(vanishing.object.Position(), where, 0.01f));
    EXPECT_EQ(vanishing.team, Health::neutralTeam);
    EXPECT_EQ(vanishing.attackerViewId, Health::environment) << "nobody ever held it";
    EXPECT_TRUE(vanishing.mine);

    jetpack.netView->Call("Equip", To::All, Me().ViewId());
    EXPECT_EQ(Me().heldItem, &jetpack);
    EXPECT_FALSE(jetpack.destroyed);
    EXPECT_TRUE(jetpack.IsEnabled());
    EXPECT_EQ(jetpack.team, Me().team);
    EXPECT_EQ(jetpack.lastHit, Me().ViewId());
}

TEST_F(ItemTest, JetpackLiftsUntilItsFuelIsGone) {
    PlayWith(items::jetpack);
    Take();
    Hold(MouseButton::Left);
    RunFor(2);
    EXPECT_GT(Height(), 25);
    Release(MouseButton::Left);
    ASSERT_TRUE(RunUntil([] { return Height() < 3; }));
    Hold(MouseButton::Left);
    RunFor(7.8f);
    EXPECT_TRUE(Me().heldItem);
    RunFor(0.4f);
    EXPECT_TRUE(placed->Get<Item>()->destroyed);
}

TEST_F(ItemTest, GliderTurnsAFallIntoAFlight) {
    PlayWith(items::hangGlider);
    Take();
    Press(MouseButton::Left);
    Stand(Me(), {0, 30, 0});
    RunFor(2);
    EXPECT_GT(Height(), 22);
    EXPECT_GT(Me().object.Position().z, 55);
}

TEST_F(ItemTest, SpringAndToasterThrowTheirTakerOut) {
    furnishArena = [](Scene& scene) {
        PlaceItem(scene, items::spring, ahead);
        PlaceItem(scene, items::toaster, {40, 0, 10});
    };
    PlayBixel();
    Take();
    Press(Key::E);
    EXPECT_TRUE(Me().heldItem) << "there is no getting off during the wind-up";
    EXPECT_TRUE(RunUntil([] { return Height() > 35; }, 3));
    EXPECT_FALSE(Me().object.Parent());

    RunFor(2);
    Stand(Me(), {40, 0, -5});
    Take({40, 0, 10}, 5);
    RunFor(2.8f);
    EXPECT_FALSE(Me().heldItem);
    EXPECT_GT(Height(), 10);
    EXPECT_TRUE(Me().HasBuff(BuffZone::Buff::fire));
    EXPECT_EQ(Me().rbMove->GetSpeed(), 60);
}

TEST_F(ItemTest, AToastThatIsLeftForTheMenuEndsQuietly) {
    furnishArena = [](Scene& scene) { PlaceItem(scene, items::toaster, ahead); };
    PlayBixel();
    Take(ahead, 5);
    RunFor(0.5f);
    ASSERT_TRUE(Me().heldItem);
    Manager().QuitGame(); // which takes the characters first, and the map after
    RunFor(3);
}

TEST_F(ItemTest, GoldenGearIsUsedUpAndBootsStack) {
    const List<Template> gear{items::goldenBoots, items::goldenBoots, items::goldenHat, items::goldenGloves};
    furnishArena = [&](Scene& scene) {
        for (int i = 0; i < gear.Count(); ++i) PlaceItem(scene, gear[i], {15 * i, 0, 2});
    };
    PlayBixel();
    for (int i = 0; i < gear.Count(); ++i) {
        Stand(Me(), {15 * i, 0, 0});
        RunFor(0.1f);
        Press(Key::E);
        EXPECT_FALSE(Me().heldItem);
    }
    EXPECT_EQ(Me().rbMove->speed, 120);
    EXPECT_TRUE(Me().object.Find("Hat"));
}

TEST_F(ItemTest, BulbRootsItsHolderAndTakesThreeSantaWeapons) {
    PlayWith(items::lightBulb);
    Take();
    Press(MouseButton::Left);
    EXPECT_FALSE(WalkTo({}, 2, 1));
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_TRUE(Me().heldItem);
        SceneObject& weapon = SceneObject::Create("Weapon", Me().object.Position() + Vec3::right * 4);
        weapon.tag = StaticStrings::SantaWeapon;
        weapon.SetLayer(layers::Projectile);
        AddTrigger<SphereCollider>(weapon, 1);
        RunFor(0.2f);
    }
    EXPECT_FALSE(Me().heldItem);
    EXPECT_TRUE(WalkTo({}));
}

TEST_F(ItemTest, ABlowThatReachesABubbleHereAfterItsHolderLoweredItCostsTheBulbNothing) {
    PlayOnlineWith(items::lightBulb);
    const int bulb = On(1, [this] {
        Stand(Me(), {});
        Take();
        Press(MouseButton::Left);
        RunFor(1);
        return Me().heldItem->ViewId();
    });
    const auto points = [bulb] { return NetworkView::Find<LightBulbShield>(bulb)->health; };
    ASSERT_TRUE(NetworkView::Find<LightBulbShield>(bulb)->usingShield);

    // The holder lowers the bubble, and a Santa's blow reaches it here before the word does.
    Network::PauseDispatch(true);
    On(1, [this] { Press(MouseButton::Left); });
    SceneObject& blow = SceneObject::Create("Blow", CharacterOf(1)->object.Position() + Vec3::right * 4);
    blow.tag = StaticStrings::SantaWeapon;
    blow.SetLayer(layers::Projectile);
    AddTrigger<SphereCollider>(blow, 1);
    RunFor(0.2f);
    ASSERT_EQ(points(), 2);
    Network::PauseDispatch(false);
    RunFor(1);
    EXPECT_FALSE(NetworkView::Find<LightBulbShield>(bulb)->usingShield);
    EXPECT_EQ(points(), 3) << "the holder's count decides";
    EXPECT_EQ(On(1, points), 3);
    ExpectAgreement();
}

TEST_F(ItemTest, SpinnersThatAreNotCaughtAreLost) {
    PlayWith(items::spinner);
    Take();
    AimAt({0, 0, 40});
    for (int blade = 0; blade < 2; ++blade) {
        EXPECT_TRUE(Me().heldItem);
        Press(MouseButton::Left);
        RunFor(1);
        Me().object.Move(Vec3::right * 15);
        RunFor(2.5f);
    }
    EXPECT_FALSE(Me().heldItem);
    EXPECT_TRUE(placed->Get<Item>()->destroyed);
}

TEST_F(ItemTest, FireWeaponsSetSantaAlight) {
    PlayWith(items::fireFlower, ModeId::Classic);
    Take();
    Stand(*Bot(0), {0, 0, 70});
    AimAt(Bot(0)->object.Position());
    Press(MouseButton::Left);
    RunFor(5);
    EXPECT_GT(Bot(0)->maxHealth - Bot(0)->health, 3);
}

struct AnyBixel : ItemTest, testing::WithParamInterface<int> {};

TEST_P(AnyBixel, TakesAndShootsABowInPlaceOfItsOwnAttack) {
    furnishArena = [](Scene& scene) { PlaceItem(scene, items::bow, ahead); };
    PlayBixel(GetParam());
    Take();
    Stand(*Bot(0), {0, 0, 35});
    AimAt(Bot(0)->object.Position());
    Hold(MouseButton::Left);
    RunFor(1.2f);
    Release(MouseButton::Left);
    RunFor(1);
    EXPECT_EQ(Bot(0)->maxHealth - Bot(0)->health, 8);
}

INSTANTIATE_TEST_SUITE_P(Items, AnyBixel, testing::Range(0, BixelRoster().Count()));

TEST_F(ItemTest, BotsOpenPresentsAndFightWithEveryPowerUp) {
    PlayWith(items::presentBox);
    Bixel& bot = *Bot(0).As<Bixel>();
    Stand(Me(), {0, 0, -30});
    Me().SetMaxHealth(10000);
    bot.bot->Restart();
    ASSERT_TRUE(RunUntil([&] {
        Stand(bot, Time::Frame() % 20 < 10 ? ahead : ahead * 4); // it may pass a present by
        return static_cast<bool>(bot.heldItem);
    }));
    EXPECT_TRUE(bot.heldItem.As<PowerUpItem>());

    bot.SetMaxHealth(10000);
    for (int id = 0; id < items::FromPresents().Count(); ++id) {
        SCOPED_TRACE(items::FromPresents()[id].Name());
        const int before = Me().health;
        for (int grant = 0; grant < 6 && Me().health == before; ++grant) {
            Stand(bot, Me().object.Position().Flat() + Vec3::forward * (5 + 8 * grant));
            bot.RandomPowerUp(id);
            (void)RunUntil([&] { return Me().health < before || !bot.heldItem; }, 5);
            // A bomb that the bot threw at once goes off where it lands, five seconds after it was first taken.
            if (!bot.heldItem) (void)RunUntil([&] { return Me().health < before; }, 6);
        }
        EXPECT_LT(Me().health, before);
    }
}

TEST_F(ItemTest, LateJoinerSeesHeldDroppedAndSpentItemsAndUsesThePortals) {
    furnishArena = [](Scene& scene) {
        int x = 0;
        for (const Template& item : {items::portalGun, items::bow, items::goldenHat, items::staff, items::presentBox})
            PlaceItem(scene, item, {20 * x++, 0, 2});
    };
    StartOnline();
    struct Ids {
        int gun, bow, staff;
    };
    const Ids ids = On(1, [this] {
        const auto takeAt = [this](float x) {
            Stand(Me(), {x, 0, 0});
            RunFor(0.2f);
            Press(Key::E);
            return Me().heldItem ? Me().heldItem->ViewId() : -1;
        };
        const int gun = takeAt(0);
        AimAt({0, 6, 100});
        for (const float x : {-30, -60}) {
            Stand(Me(), {x, 0, 0});
            RunFor(1.1f);
            Press(MouseButton::Left);
        }
        const int bow = takeAt(20);
        takeAt(40); // which leaves the bow there
        return Ids{gun, bow, takeAt(60)};
    });
    Stand(Me(), {80, 0, 0});
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Me().heldItem); }));
    Stand(Me(), {80, 0, 30});

    const int late = JoinLate();
    ExpectAgreement();
    On(late, [this, ids] {
        EXPECT_TRUE(NetworkView::Find<Item>(ids.gun)->destroyed);
        EXPECT_FALSE(World::FindAll<PresentPowerUp>()[0]->CanBeTakenBy(Me()));
        EXPECT_TRUE(IsNear(NetworkView::Find<Item>(ids.bow)->object.Position(), {40, 0.5f, 0}, 0.5f));
        EXPECT_TRUE(NetworkView::Find<Item>(ids.staff)->myBixel);
        Stand(Me(), {-30, 0, 8});
        RunFor(1);
        EXPECT_NEAR(Me().object.Position().x, -60, 2) << "and is not sent back";
    });
}

TEST_F(ItemTest, OneWhoComesOutWhereAnotherPairOfPortalsStandsIsNotPassedBetweenThem) {
    furnishArena = [](Scene& scene) {
        for (const float x : {0.f, 20.f}) PlaceItem(scene, items::portalGun, {x, 0, 2});
    };
    StartOnline();
    On(1, [this] {
        // Two pairs the other way round, each end a step from an end of the other, as two players might stand them.
        const Vec3 here{-30, 2, 8}, there{-60, 2, 8}, step{2, 0, 0};
        for (const auto& [x, first, second] : {std::tuple{0.f, here, there}, {20.f, there + step, here + step}}) {
            Stand(Me(), {x, 0, 0});
            RunFor(0.2f);
            Press(Key::E);
            const Ref<NetworkView> gun = Me().heldItem->netView;
            for (const Vec3 spot : {first, second}) gun->Call("InstantiatePortal", To::All, spot, Quat());
            RunFor(0.5f);
        }
        ASSERT_EQ(Portal::Live().size(), 4u);
        Stand(Me(), here - step * 0.75f); // in the first pair's end alone
        RunFor(1);
        int passedOn = 0;
        for (int frame = 0; frame < 60; ++frame, RunFrames(1))
            if (Distance(Me().object.Position(), there) > 1) ++passedOn;
        EXPECT_EQ(passedOn, 0) << "he came out at " << testing::PrintToString(Me().object.Position());
    });
    ExpectAgreement();
}

TEST_F(ItemTest, AGliderPressedAgainstAWallIsSeenThereByTheOthers) {
    furnishArena = [](Scene& scene) {
        PlaceItem(scene, items::hangGlider, {0, 0, 2});
        const auto wall = [&scene](Vec3 center, Vec3 size) {
            scene.Place(Template("Wall", [size](SceneObject& built) { built.Add<BoxCollider>(size); }), center);
        };
        for (const float side : {-1.f, 1.f}) { // a box about the spot, so that any way it glides meets a wall
            wall({side * 8, 50, 0}, {2, 100, 18});
            wall({0, 50, side * 8}, {18, 100, 2});
        }
    };
    StartOnline();
    SetWeather(0.15, 0);
    Stand(Me(), {0, 0, 0});
    RunFor(0.4f);
    Press(Key::E);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Me().heldItem); }));
    Press(MouseButton::Left);
    ASSERT_TRUE(World::Find<HangGlider>()->gliding);
    Me().object.SetPosition({0, 40, 0});
    RunFor(3);
    const int glider = IdOf(0);
    const auto seen = [glider] { return NetworkView::Find<Character>(glider)->object.Position(); };
    ASSERT_GT(seen().y, 5) << "still in the air";
    EXPECT_LT(Distance(On(1, seen).Flat(), seen().Flat()), 1.5f);
}

TEST_F(ItemTest, WhatAnEarlierHolderDoesWithAnItemLeavesItWithOneWhoTookItOverMeanwhile) {
    Ref<SceneObject> placed;
    furnishArena = [&placed](Scene& scene) { placed = PlaceItem(scene, items::hangGlider, {0, 0, 2}); };
    StartOnline();
    const int glider = placed->Get<NetworkView>()->Id();
    SetWeather(0.3, 0);
    // One takes it and lets it go again; the other takes it before it hears of either, and after the service has.
    Human().As<Bixel>()->InteractSpecific(glider);
    RunFor(0.1f);
    NetworkView::Find<Item>(glider)->netView->Call("Drop", To::All); // as its holder lets go
    RunFor(0.4f);
    On(1, [glider] { Human().As<Bixel>()->InteractSpecific(glider); });
    RunFor(3);
    const auto holder = [glider] {
        const Ref<Bixel> bixel = NetworkView::Find<Item>(glider)->myBixel;
        return bixel ? bixel->ViewId() : 0;
    };
    EXPECT_NE(holder(), 0);
    EXPECT_EQ(On(1, holder), holder());
}

TEST_F(ItemTest, WhatAHolderHadForLongIsAnyonesToTakeOnceItsHolderLetsGoOfItDiesOrLeaves) {
    struct Case {
        const char* what;
        const Template* item;
        void (*letGo)(ItemTest&); // on the holder's machine
    };
    const Case cases[] = {
        {"a weapon, let go of", &items::candyCaneSpear, [](ItemTest&) { Me().Interact(); }},
        {"a ride, left", &rides::car, [](ItemTest&) { Me().Interact(); }},
        {"a weapon whose holder dies", &items::candyCaneSpear, [](ItemTest&) { Kill(Me()); }},
        {"a ride whose rider leaves", &rides::car, [](ItemTest&) { Manager().QuitGame(); }},
    };
    List<Ref<SceneObject>> laid;
    furnishArena = [&](Scene& scene) {
        std::vector<const Template*> things;
        for (const Case& test : cases) things.push_back(test.item);
        laid = PlaceInARow(scene, things, -40, 15);
    };
    constexpr int holder = 1, taker = 2;
    StartOnline({.seats = {{0}, {1}, {1}}});
    GiveEndlessLives();
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.what);
        const int id = laid[i]->Get<NetworkView>()->Id();
        On(holder, [this, id] {
            Await([] { return Human() && !Me().IsOutOfAction(); }, "the holder's Bixel", 20);
            Me().InteractSpecific(id);
        });
        RunFor(Item::timeToSettle + 1);
        On(holder, [this, letGo = test.letGo] { letGo(*this); });
        RunFor(1);
        On(taker, [id] { Me().InteractSpecific(id); });
        RunFor(1);
        const auto heldBy = [id] {
            const Ref<Bixel> bixel = NetworkView::Find<Item>(id)->myBixel;
            return bixel ? bixel->ViewId() : 0;
        };
        for (const int machine : {0, taker}) EXPECT_EQ(On(machine, heldBy), IdOf(taker)) << "machine " << machine;
        On(taker, [] { Me().Interact(); }); // to have empty hands for the next
    }
}

TEST_F(ItemTest, OneWhoTakesAnItemThatItHadNotHeardWasLongHeldGivesItBackToItsHolder) {
    expectedRefusals.reset(); // of what the taker says before it hears that it was turned away
    takeOversRefused = true;
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::candyCaneSpear, {0, 0, 2}); };
    StartOnline();
    const int id = placed->Get<NetworkView>()->Id();
    // This machine, deaf for a while, sees it lie there still.
    Network::PauseDispatch(true);
    On(1, [this, id] {
        Me().InteractSpecific(id);
        RunFor(Item::timeToSettle + 1);
    });
    Me().InteractSpecific(id);
    ASSERT_TRUE(Me().heldItem);
    Network::PauseDispatch(false);
    RunFor(2);
    const auto heldBy = [id] {
        const Ref<Bixel> bixel = NetworkView::Find<Item>(id)->myBixel;
        return bixel ? bixel->ViewId() : 0;
    };
    EXPECT_EQ(heldBy(), IdOf(1));
    EXPECT_EQ(On(1, heldBy), IdOf(1));
    EXPECT_FALSE(Me().heldItem);
}

TEST_F(ItemTest, OneTurnedAwayFromAnItemThatAnotherKeepsHasLetGoOfWhatHeHeldEverywhere) {
    expectedRefusals.reset(); // of the take
    takeOversRefused = true;
    List<Ref<SceneObject>> laid;
    furnishArena = [&laid](Scene& scene) {
        laid = {PlaceItem(scene, items::candyCaneSpear, {-2, 0, 2}),
                PlaceItem(scene, items::candyCaneSpear, {2, 0, 2})};
    };
    StartOnline({.seats = {{0}, {1}, {1}}});
    const int held = laid[0]->Get<NetworkView>()->Id(), kept = laid[1]->Get<NetworkView>()->Id();
    On(1, [held] { Me().InteractSpecific(held); });
    On(2, [kept] { Me().InteractSpecific(kept); });
    RunFor(Item::timeToSettle + 1);
    // As a power-up that fills his hands, made at his feet, which another took up before the service heard of his take:
    // his own machine lets go of what he held, and the others turn the take away.
    On(1, [kept] {
        NetworkView& item = *NetworkView::Find(kept);
        item.TakeOver();
        item.Call("Equip", To::All, Me().ViewId());
    });
    RunFor(1);
    const auto holderOfHeld = [held] {
        const Ref<Bixel> bixel = NetworkView::Find<Item>(held)->myBixel;
        return bixel ? bixel->ViewId() : 0;
    };
    for (const int machine : {0, 1, 2}) EXPECT_EQ(On(machine, holderOfHeld), 0) << "machine " << machine;
    EXPECT_EQ(On(0, [kept] { return NetworkView::Find<Item>(kept)->myBixel->ViewId(); }), IdOf(2));
}

TEST_F(ItemTest, AJoinerWhoTakesASpinnerBeforeHearingOfItHasLostTheSameBladeThere) {
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::spinner, ahead); };
    StartOnline();
    const int id = placed->Get<NetworkView>()->Id();
    Take();
    AimAt({0, 0, 40});
    Press(MouseButton::Left);
    RunFor(1);
    Me().object.Move(Vec3::right * 15);
    RunFor(2.5f); // the blade is not caught, and is lost
    Me().heldItem->netView->Call("Drop", To::All);
    ASSERT_FALSE(Me().heldItem);
    // The joiner hears of the spinner after he has taken it, and thrown the blade that is lost already.
    NetworkView::Find<Item>(id)->syncPriority = 40;
    const int late = JoinLate();
    On(late, [id] { Me().InteractSpecific(id); });
    RunFor(0.1f);
    On(late, [id] { NetworkView::Find<Item>(id)->netView->Call("UseItem", To::All, ahead); });
    RunFor(5);
    const auto state = [id] {
        const Ref<Spinner> spinner = NetworkView::Find<Spinner>(id);
        return std::pair(std::pair(static_cast<bool>(spinner->rightS), static_cast<bool>(spinner->leftS)),
                         spinner->destroyed);
    };
    EXPECT_EQ(state(), std::pair(std::pair(false, true), false));
    EXPECT_EQ(On(late, state), state());
    EXPECT_TRUE(On(late, [id] { return Me().heldItem == NetworkView::Find<Item>(id); }));
    // The blade he has left is in his hand everywhere, so it lies on the spinner when he lets go of it.
    On(late, [] { Me().heldItem->netView->Call("Drop", To::All); });
    RunFor(1);
    EXPECT_EQ(state(), std::pair(std::pair(false, true), false));
    for (const int machine : Machines()) EXPECT_EQ(On(machine, state), state()) << "machine " << machine;
}

/// Whether the first taker throws a blade before the service hears that the other took the spinner too, or after.
struct SpinnerRace : ItemTest, testing::WithParamInterface<bool> {};

TEST_P(SpinnerRace, BladesThatTheFirstTakerThrewComeBackForWhoeverTookTheSpinnerOverMeanwhile) {
    const bool throwsFirst = GetParam();
    Ref<SceneObject> placed;
    furnishArena = [&placed](Scene& scene) { placed = PlaceItem(scene, items::spinner, {0, 0, 2}); };
    expectedRefusals.reset(); // of what the first taker sends after the other's takeover
    StartOnline();
    const int spinner = placed->Get<NetworkView>()->Id();
    SetWeather(0.3, 0);
    const auto throwOne = [spinner] { NetworkView::Find<Item>(spinner)->netView->Call("UseItem", To::All, ahead); };
    Me().InteractSpecific(spinner);
    RunFor(0.1f);
    if (throwsFirst) throwOne();
    RunFor(0.05f);
    On(1, [spinner] { Me().InteractSpecific(spinner); });
    RunFor(0.05f);
    if (!throwsFirst) throwOne();
    RunFor(1);
    const auto blades = [spinner] {
        const Ref<Spinner> held = NetworkView::Find<Spinner>(spinner);
        return std::pair(static_cast<bool>(held->rightS), static_cast<bool>(held->leftS));
    };
    EXPECT_EQ(On(1, blades), std::pair(true, true));
    EXPECT_EQ(blades(), On(1, blades));
    const Ref<Bixel> holder = NetworkView::Find<Item>(spinner)->myBixel;
    EXPECT_EQ(holder ? holder->ViewId() : 0, IdOf(1));
}

INSTANTIATE_TEST_SUITE_P(ItemTest, SpinnerRace, testing::Bool());

/// An item whose uses are counted, and how long the first taker holds the button on it.
struct CountedUse {
    const Template* item;
    float held; // seconds
};

void PrintTo(const CountedUse& use, std::ostream* out) { *out << use.item->Name(); }

/// And whether the first taker uses it before the service hears that the other took it too, or after. A third
/// machine counts the use in the first case only.
struct CountedUseRace : ItemTest, testing::WithParamInterface<std::tuple<CountedUse, bool>> {};

TEST_P(CountedUseRace, WhatTheFirstTakerSpentMeanwhileCountsNowhereForWhoeverTookTheItemOver) {
    const auto [use, usesFirst] = GetParam();
    const auto useIt = [this, held = use.held] { UseFor(held); };
    const int id = RaceFor(*use.item, usesFirst, useIt);
    const auto seen = [id] { return UsageAndHolder(id); };
    EXPECT_EQ(On(1, seen), std::pair(0.f, IdOf(1)));
    ExpectSame(seen);
    On(1, useIt); // which would spend the shotgun where the first taker's shot was counted
    RunFor(3);
    ExpectSame(seen);
}

TEST_P(CountedUseRace, WhatTheWinnerSpendsBeforeHearingOfTheFirstTakerCountsAloneEverywhere) {
    const auto [use, usesFirst] = GetParam();
    const auto useIt = [this, held = use.held] { UseFor(held); };
    // The winner uses it at once, before it hears of the first taker and tells the others what it has used.
    const int id = RaceFor(*use.item, usesFirst, useIt, [this, useIt] { On(1, useIt); });
    const auto seen = [id] { return UsageAndHolder(id); };
    EXPECT_GT(On(1, seen).first, 0);
    EXPECT_EQ(On(1, seen).second, IdOf(1));
    ExpectSame(seen);
}

const CountedUse countedUses[] = {
    {&items::shotgun, 0.02f},      {&items::jetpack, 0.3f},       {&items::flameThrower, 0.3f},
    {&items::jackInTheBox, 0.02f}, {&items::smokeGrenade, 0.02f}, // its cap
};

INSTANTIATE_TEST_SUITE_P(ItemTest, CountedUseRace, testing::Combine(testing::ValuesIn(countedUses), testing::Bool()));

/// An item whose first use leaves a mark on it or by it, how to see that mark, and how often the first taker uses it.
struct MarkingUse {
    const Template* item;
    bool (*marked)(const Item&);
    int uses = 1;
};

void PrintTo(const MarkingUse& use, std::ostream* out) { *out << use.item->Name() << " used " << use.uses; }

bool CapIsOff(const Item& item) {
    const Ref<RigidBody>& cap = item.object.Get<CappedGrenade>()->cap;
    return !cap || !cap->object.IsWithin(item.object);
}

/// Where the first taker's use left its mark, on its own machine alone, the winner's first use there did another thing.
struct MarkingUseRace : ItemTest, testing::WithParamInterface<std::tuple<MarkingUse, bool>> {};

TEST_P(MarkingUseRace, WhatTheFirstTakerDidMeanwhileShowsAlikeEverywhereAndSoDoesWhatTheWinnerDoesNext) {
    const auto [use, usesFirst] = GetParam();
    const auto useIt = [this, uses = use.uses] {
        for (int press = 0; press < uses; ++press) {
            if (press > 0) RunFor(0.6f); // past the grenade's cooldown
            UseFor(0.02f);
        }
        EXPECT_EQ(static_cast<bool>(Me().heldItem), uses == 1) << "before hearing of the other";
    };
    const int id = RaceFor(*use.item, usesFirst, useIt);
    const auto seen = [id, marked = use.marked] {
        const Item& item = *NetworkView::Find<Item>(id);
        return std::pair(marked(item), item.myBixel ? item.myBixel->ViewId() : 0);
    };
    EXPECT_EQ(On(1, seen).second, IdOf(1));
    ExpectSame(seen);
    On(1, [this] { UseFor(0.02f); });
    RunFor(2); // and not yet to the grenade's end, after which everyone agrees again
    EXPECT_TRUE(On(1, seen).first);
    for (const int machine : Machines()) EXPECT_EQ(On(machine, seen), On(1, seen)) << "machine " << machine;
}

const MarkingUse markingUses[] = {
    {&items::grenade, CapIsOff},
    {&items::smokeGrenade, CapIsOff},
    {&items::grenade, CapIsOff, 2}, // pulled and thrown, so out of the first taker's hands there
    {&items::smokeGrenade, CapIsOff, 2},
};

INSTANTIATE_TEST_SUITE_P(ItemTest, MarkingUseRace, testing::Combine(testing::ValuesIn(markingUses), testing::Bool()));

/// Whether the first taker's first shot reaches the service before the other's takeover, or after. Its second, which
/// empties the shotgun on its own machine, always comes after.
struct EmptiedInARace : ItemTest, testing::WithParamInterface<bool> {};

TEST_P(EmptiedInARace, AShotgunThatTheFirstTakerEmptiedMeanwhileIsWholeEverywhereInTheHandsOfWhoeverTookItOver) {
    const bool firesFirst = GetParam();
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::shotgun, {0, 0, 2}); };
    expectedRefusals.reset(); // of what the first taker sends after the other's takeover
    StartOnline({.seats = {{0}, {1}, {1}}});
    const int id = placed->Get<NetworkView>()->Id();
    constexpr int first = 1, other = 2; // the master only looks on
    SetWeather(0.6, 0);                 // long enough for both barrels before the first taker hears of the other
    const auto takes = [this, id](int machine) { On(machine, [id] { Me().InteractSpecific(id); }); };
    takes(first);
    RunFor(0.1f);
    if (!firesFirst) takes(other);
    RunFor(0.05f);
    On(first, [this] { Hold(MouseButton::Left); }); // one barrel now, and the other as soon as the gun is ready again
    RunFor(0.05f);
    if (firesFirst) takes(other);
    RunFor(0.8f);
    On(first, [this] { Release(MouseButton::Left); });
    ASSERT_FALSE(On(first, [] { return static_cast<bool>(Me().heldItem); })) << "empty there";
    // The other fires once after hearing of the first taker, and before hearing that the gun was emptied: a shot that
    // the first taker's machine does not see.
    RunFor(0.45f);
    const auto fires = [this] { On(other, [this] { Press(MouseButton::Left); }); };
    fires();
    RunFor(3);
    const auto seen = [id] { return UsageAndHolder(id); };
    EXPECT_EQ(On(other, seen), std::pair(1.f, IdOf(other)));
    ExpectSame(seen);
    fires();
    RunFor(3);
    EXPECT_EQ(On(other, seen), std::pair(2.f, 0)) << "the second barrel empties it";
    ExpectSame(seen);
}

INSTANTIATE_TEST_SUITE_P(ItemTest, EmptiedInARace, testing::Bool());

TEST_F(ItemTest, AGiftThatTheFirstTakerLetGoOfStaysWithWhoeverTookItBeforeHearingOfEither) {
    const int id = LayOutForARace(GiftTemplate());
    constexpr int first = 1, other = 2; // the master only looks on
    Takes(first, id);
    RunFor(0.05f);
    On(first, [id] { NetworkView::Find(id)->Call("Drop", To::All); });
    RunFor(0.05f);
    Takes(other, id); // its takeover reaches the service after the first taker's drop
    RunFor(3);
    const auto holder = [id] {
        const Ref<Bixel> bixel = NetworkView::Find<Item>(id)->myBixel;
        return bixel ? bixel->ViewId() : 0;
    };
    EXPECT_EQ(On(other, holder), IdOf(other));
    ExpectSame(holder);
}

TEST_F(ItemTest, ASpearThatTheFirstTakerThrewAfterTheWinnerLetItGoLiesFreeEverywhere) {
    const int id = LayOutForARace(items::candyCaneSpear);
    constexpr int first = 1, other = 2; // the master only looks on
    const auto spear = [id] { return NetworkView::Find<Item>(id); };
    Takes(first, id);
    RunFor(0.1f);
    Takes(other, id);
    RunFor(0.05f);
    On(other, [spear] { spear()->netView->Call("Drop", To::All); }); // before it hears of the first taker
    On(first, [spear] { spear()->netView->Call("UseItem", To::All, ahead); });
    ASSERT_TRUE(On(first, [spear] { return spear()->destroyed; })) << "thrown there";
    RunFor(4);
    const auto seen = [spear] { return std::pair(spear()->destroyed, static_cast<bool>(spear()->myBixel)); };
    EXPECT_EQ(On(first, seen), std::pair(false, false)) << "it lies where the winner let it go";
    ExpectSame(seen);
    ExpectAgreement();
}

/// How many shots the first taker of a portal gun fires after the other's takeover has reached the service, and whether
/// the other fires one of its own before hearing of them.
struct PortalRace : ItemTest, testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(PortalRace, APortalThatTheFirstTakerFiredAfterLosingTheGunStandsNowhereAndTheWinnersShotsCountEverywhere) {
    const auto [lostShots, winnerFires] = GetParam();
    const int id = LayOutForARace(items::portalGun);
    constexpr int first = 1, other = 2; // the master only looks on
    const auto takes = [this, id](int machine) { Takes(machine, id); };
    const auto fires = [this, id](int machine, float x) {
        On(machine, [id, x] {
            Stand(Me(), {x, 0, 0});
            NetworkView::Find<Item>(id)->netView->Call("UseItem", To::All, ahead);
        });
    };
    takes(first);
    RunFor(0.1f);
    takes(other);
    RunFor(0.05f);
    for (int shot = 0; shot < lostShots; ++shot) fires(first, -20.f - 20 * shot);
    if (winnerFires) fires(other, 30);
    RunFor(3);
    const auto seen = [id] { // where the portals stand, and whether the gun is spent or who holds it
        const PortalGun& gun = *NetworkView::Find<PortalGun>(id);
        List<Vec3> standing;
        for (const Portal* portal : {&*gun.redPortal, &*gun.greenPortal})
            if (portal->object.IsActive()) standing.Add(portal->object.Position());
        return std::pair(standing, std::pair(gun.destroyed, gun.myBixel ? gun.myBixel->ViewId() : 0));
    };
    EXPECT_EQ(On(other, seen).first.Count(), winnerFires ? 1 : 0);
    EXPECT_EQ(On(other, seen).second, std::pair(false, IdOf(other)));
    ExpectSame(seen);
    fires(other, 60); // which links the pair where the first taker's portal stood on its machine alone
    RunFor(3);
    EXPECT_EQ(On(other, seen).second.first, winnerFires) << "spent by its second portal";
    ExpectSame(seen);
}

INSTANTIATE_TEST_SUITE_P(ItemTest, PortalRace, testing::Combine(testing::Values(1, 2), testing::Bool()));

TEST_F(ItemTest, LateJoinerSeesWhatIsWornOpenAndHalfSpent) {
    furnishArena = [](Scene& scene) {
        int x = 0;
        for (const Template& item : {items::goldenHat, items::goldenBoots, items::jetpack, items::hangGlider,
                                     items::lightBulb, items::shotgun})
            PlaceItem(scene, item, {20 * x++, 0, 2});
    };
    StartOnline({.seats = {{0}, {1}, {1}}});
    const auto useAt = [this](float x, float seconds = 0) {
        Stand(Me(), {x, 0, 0});
        RunFor(0.4f);
        Press(Key::E);
        if (!Me().heldItem) return;
        Hold(MouseButton::Left);
        RunFor(seconds);
        Release(MouseButton::Left);
    };
    useAt(0);
    useAt(20);
    useAt(40, 0.5f);
    useAt(60);
    On(1, [useAt] { useAt(80); });
    On(2, [useAt] { useAt(100); });
    const float fuel = World::Find<Jetpack>()->fuelAmount;

    const int wearer = IdOf(0), gunner = IdOf(2);
    On(JoinLate(), [this, fuel, wearer] {
        RunFor(0.2f);
        const Bixel& host = *NetworkView::Find<Bixel>(wearer);
        EXPECT_TRUE(host.object.Find("Hat"));
        EXPECT_EQ(host.shoes[0]->GetMaterial(), World::Find<GoldenBoots>()->gold);
        EXPECT_EQ(host.rbMove->speed, 60);
        EXPECT_TRUE(World::Find<HangGlider>()->gliding);
        EXPECT_TRUE(World::Find<LightBulbShield>()->usingShield);
        EXPECT_NEAR(World::Find<Jetpack>()->fuelAmount, fuel, 0.001f);
    });
    On(2, [this] {
        RunFor(1);
        ASSERT_TRUE(Me().heldItem);
        Press(MouseButton::Left);
    });
    AwaitAll([gunner] { return !NetworkView::Find<Bixel>(gunner)->heldItem; }, "the second barrel");
}

TEST_F(ItemTest, GrenadeThatWasOpenedBeforeAJoinEndsOnTheJoinerToo) {
    PlayOnlineWith(items::smokeGrenade);
    Stand(Me(), {});
    Take();
    Press(MouseButton::Left);
    const int id = Me().heldItem->ViewId();
    JoinLate();
    Press(MouseButton::Left);
    AwaitAll([id] { return !NetworkView::Find<Item>(id)->myBixel; }, "the throw", 1);
    AwaitAll([id] { return NetworkView::Find<Item>(id)->destroyed; }, "the end", 15);
}

TEST_F(ItemTest, GrenadeLitOnTheGroundThatAJoinerTakesBeforeHearingOfItsFuseEndsThereToo) {
    PlayOnlineWith(items::smokeGrenade);
    const int id = StandAndTake();
    LightAndThrow();
    AwaitAll([id] { return !NetworkView::Find<Item>(id)->myBixel; }, "the throw", 1);
    RunFor(1);
    const Vec3 lying = NetworkView::Find<Item>(id)->object.Position();
    // The joiner's grenade looks whole until the fuse's state comes, half a second after its map.
    const int joiner = JoinUntilItsMapIsUp();
    On(joiner, [this, id, lying] {
        Await([] { return static_cast<bool>(Human()); }, "the joiner's Bixel");
        Stand(Me(), lying.Flat() + Vec3::back * 2);
        Me().InteractSpecific(id);
    });
    AwaitAll([id] { return NetworkView::Find<Item>(id)->destroyed; }, "the end", 15);
}

TEST_F(ItemTest, WhatATakerCaughtFirstElsewhereLetsFallLiesWhereHisMachineSaysEverywhere) {
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::drumSticks, ahead); };
    StartOnline();
    const int id = placed->Get<NetworkView>()->Id(), guest = IdOf(1);
    // A Santa has him here already, and his own machine has not heard of it when he takes the item.
    NetworkView::Find<Bixel>(guest)->BeCaught();
    On(1, [this, id] {
        Stand(Me(), ahead + Vec3::back * 2);
        Me().InteractSpecific(id);
        RunFor(0.5f);
        ASSERT_TRUE(Me().heldItem);
        Stand(Me(), {30, 0, 30});
        RunFor(0.5f);
        Kill(Me());
    });
    RunFor(1);
    const auto lies = [id] {
        const Item& item = *NetworkView::Find<Item>(id);
        return std::pair(item.destroyed || item.myBixel, item.object.Position().Flat());
    };
    EXPECT_FALSE(On(1, lies).first);
    EXPECT_FALSE(lies().first);
    EXPECT_TRUE(IsNear(lies().second, On(1, lies).second, 1));
}

/// Whether the taker, caught by a Santa on the other machines alone, lets go of what he took before they see him freed.
struct CaughtElsewhere : ItemTest, testing::WithParamInterface<bool> {};

TEST_P(CaughtElsewhere, WhatHeTookComesToHisHandsThereWhenTheSantaLetsGoUnlessHeHasLetGoOfIt) {
    const bool dropsItMeanwhile = GetParam();
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::drumSticks, ahead); };
    StartOnline();
    const int id = placed->Get<NetworkView>()->Id(), guest = IdOf(1);
    Bixel& caught = *NetworkView::Find<Bixel>(guest);
    caught.BeCaught();
    On(1, [this, id, dropsItMeanwhile] {
        Stand(Me(), ahead + Vec3::back * 2);
        Me().InteractSpecific(id);
        RunFor(0.5f);
        if (dropsItMeanwhile) Press(Key::E);
        RunFor(0.5f);
    });
    EXPECT_FALSE(NetworkView::Find<Item>(id)->myBixel);
    caught.Escape(); // as a hook lets go when no bite follows
    RunFor(0.5f);
    ExpectSame([id] {
        const Ref<Bixel> holder = NetworkView::Find<Item>(id)->myBixel;
        return holder ? holder->ViewId() : 0;
    });
    EXPECT_EQ(On(1, [] { return static_cast<bool>(Me().heldItem); }), !dropsItMeanwhile);
}

INSTANTIATE_TEST_SUITE_P(ItemTest, CaughtElsewhere, testing::Bool());

TEST_F(ItemTest, JackInTheBoxEndsWhereTheHolderWasAlreadySeenToLetGo) {
    PlayOnlineWith(items::jackInTheBox);
    SetWeather(0.3, 0);
    const int box = On(1, [this] {
        const int id = StandAndTake();
        while (!World::Find<Jack>()) {
            Press(MouseButton::Left);
            RunFor(0.5f);
        }
        return id;
    });
    // Machine 0 has the jack still on its way, and no holder for the box when it comes.
    NetworkView::Find<Item>(box)->Release();
    AwaitAll([box] { return NetworkView::Find<Item>(box)->destroyed; }, "the end", 3);
}

TEST_F(ItemTest, APortalShotThatCrossesAPickUpIsPlacedOnceAndSpendsTheGunEverywhere) {
    furnishArena = [](Scene& scene) { PlaceItem(scene, items::portalGun, {0, 0, 2}); };
    StartOnline();
    const int gun = World::FindAll<PortalGun>()[0]->ViewId();
    const auto fireFrom = [this, gun](float x) {
        Me().InteractSpecific(gun);
        AimAt({0, 6, 100});
        Stand(Me(), {x, 0, 0});
        RunFor(1.1f);
        Press(MouseButton::Left);
    };
    On(1, [this, fireFrom] {
        fireFrom(-30);
        Me().heldItem->netView->Call("Drop", To::All);
        RunFor(0.5f);
    });
    // This machine, deaf for a while, sees the gun lie there with one portal placed, and takes it as the second shot
    // that spends it is on the way.
    Network::PauseDispatch(true);
    On(1, [fireFrom] { fireFrom(-60); });
    Me().InteractSpecific(gun);
    Network::PauseDispatch(false);
    RunFor(2);
    const auto spent = [gun] { return NetworkView::Find<PortalGun>(gun)->destroyed; };
    const auto secondPortal = [gun] { return NetworkView::Find<PortalGun>(gun)->greenPortal->object.Position(); };
    EXPECT_TRUE(spent());
    EXPECT_TRUE(On(1, spent));
    EXPECT_TRUE(IsNear(secondPortal(), On(1, secondPortal), 0.1f)) << "the shot is placed where it was fired";
    ExpectAgreement();
}

TEST_F(ItemTest, ItemsSpentWhileAJoinerCatchesUpAreSpentThereToo) {
    StartOnline();
    const int late = JoinUntilItsMapIsUp();
    RunFor(0.1f); // it does not know this Bixel yet
    Item& ball = NetworkSpawner::instance->NetworkSpawnItem(SpawnIdOf(items::snowball.Name()), Me().object.Position());
    ball.netView->Call("Equip", To::All, Me().ViewId());
    ball.netView->Call("UseItem", To::All, Vec3::forward);
    Me().RandomPowerUp(SpawnIdOf(items::bixelBomb.Name()));
    const Item& bomb = *Me().heldItem;
    bomb.netView->Call("UseItem", To::All, Vec3::forward);
    const List<int> spent = {ball.ViewId(), bomb.ViewId()};
    RunFor(7); // past the bomb's fuse
    for (const int id : spent) {
        ASSERT_TRUE(NetworkView::Find<Item>(id)->destroyed);
        EXPECT_TRUE(On(late, [id] { return NetworkView::Find<Item>(id)->destroyed; })) << "view " << id;
    }
}

TEST_F(ItemTest, AStarWhoseHolderGoesBeforeAJoinerHearsOfHimGoesThereToo) {
    StartOnline();
    const int id = NetworkSpawner::instance->NetworkSpawnItem(SpawnIdOf(items::star.Name()), ahead).ViewId();
    RunFor(1);
    On(1, [] { Human()->syncPriority = 30; }); // the joiner is brought his character late
    const int late = JoinUntilItsMapIsUp();
    const auto spent = [id] {
        const Ref<Item> star = NetworkView::Find<Item>(id);
        return star ? star->destroyed : std::optional<bool>();
    };
    for (int frame = 0; frame < 300 && !On(late, spent); ++frame) RunFrames(1);
    On(1, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(0.2f);
    ASSERT_FALSE(On(late, [holder = IdOf(1)] { return static_cast<bool>(NetworkView::Find(holder)); }));
    // Every machine that knew him puts the star away as he goes, and none of them says so.
    On(1, [] { Manager().QuitGame(); });
    RunFor(3);
    EXPECT_EQ(spent(), true);
    EXPECT_EQ(On(late, spent), true);
}

TEST_F(ItemTest, AnItemSpentAndGivenAgainWhileAJoinerCatchesUpLiesFreeThereOnceLetGo) {
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::snowball, {0, 0, 2}); };
    StartOnline();
    Item& ball = *placed->Get<Item>();
    ball.syncPriority = 30; // this machine brings the joiner up to date on it late
    Me().syncPriority = 30; // and on this Bixel too
    const int late = JoinUntilItsMapIsUp();
    RunFor(0.1f);
    ball.netView->Call("Equip", To::All, Me().ViewId());
    ball.netView->Call("UseItem", To::All, Vec3::forward);
    RunFor(0.1f);
    // The pool hands out what it put away, and the joiner, which does not know the taker, keeps it put away.
    ASSERT_EQ(&NetworkSpawner::instance->NetworkSpawnItem(SpawnIdOf(items::snowball.Name()), ahead), &ball);
    ball.netView->Call("Equip", To::All, Me().ViewId());
    ball.netView->Call("Drop", To::All);
    RunFor(4);
    const auto spent = [id = ball.ViewId()] { return NetworkView::Find<Item>(id)->destroyed; };
    ASSERT_FALSE(spent());
    EXPECT_FALSE(On(late, spent)) << "the owner's word on it says that it lies free";
}

TEST_F(ItemTest, AnItemTakenAfterItsOwnerBroughtAJoinerUpToDateIsHeldThereToo) {
    StartOnline();
    Item& gun = NetworkSpawner::instance->NetworkSpawnItem(SpawnIdOf(items::shotgun.Name()), ahead);
    const int id = gun.ViewId();
    RunFor(1);
    gun.syncPriority = 30; // this machine replays it late, and has not heard of the take by then
    const int late = JoinUntilItsMapIsUp();
    RunFor(1); // machine 1 has replayed its Bixel, and left the gun to this machine
    Network::PauseDispatch(true);
    On(1, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(2.5f); // the take reaches the joiner before the gun does
    Network::PauseDispatch(false);
    const auto holder = [id] {
        const Ref<Item> item = NetworkView::Find<Item>(id);
        return item && item->myBixel ? item->myBixel->ViewId() : 0;
    };
    RunFor(1);
    EXPECT_EQ(holder(), IdOf(1));
    EXPECT_EQ(On(late, holder), IdOf(1)) << "the joiner sees it held";
    ExpectAgreement();
}

TEST_F(ItemTest, WhatATakerHeldLeavesHisHandsEverywhereThoughHeLosesTheRaceForWhatCameIntoThem) {
    Ref<SceneObject> second;
    furnishArena = [this, &second](Scene& scene) {
        placed = PlaceItem(scene, items::candyCaneSpear, {0, 0, 2});
        second = PlaceItem(scene, items::shotgun, {0, 0, 3});
    };
    expectedRefusals.reset(); // of what the loser does with the gun before he hears that he lost it
    StartOnline({.seats = {{0}, {1}, {1}}});
    const int spear = placed->Get<NetworkView>()->Id(), gun = second->Get<NetworkView>()->Id();
    Me().InteractSpecific(spear);
    RunFor(Item::timeToSettle + 1); // he keeps it
    SetWeather(0.6, 0);
    // The gun comes into his full hands, as a power-up does, and he lets go of the spear there. Machine 1 takes the gun
    // before it hears so, and after the service has, so it wins.
    const Ref<NetworkView> gunView = NetworkView::Find(gun);
    gunView->TakeOver();
    gunView->Call("Equip", To::All, Me().ViewId());
    RunFor(0.1f);
    Takes(1, gun);
    RunFor(3);
    const auto holders = [spear, gun] {
        const auto holder = [](int item) {
            const Item& seen = *NetworkView::Find<Item>(item);
            return seen.myBixel ? seen.myBixel->ViewId() : 0;
        };
        return std::pair(holder(spear), holder(gun));
    };
    EXPECT_EQ(On(1, holders), std::pair(0, IdOf(1)));
    ExpectSame(holders);
}

TEST_F(ItemTest, AnItemThatItsOwnerGivesToABixelUnknownHereLeavesTheHandsThatHadItHere) {
    Ref<SceneObject> placed;
    furnishArena = [&placed](Scene& scene) { placed = PlaceItem(scene, items::candyCaneSpear, {0, 0, 2}); };
    StartOnline();
    const int id = placed->Get<NetworkView>()->Id();
    On(1, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(1);
    // As a joiner hears of a take by one whose character it has not been brought yet, who may leave before it is.
    const Ref<NetworkView> spear = NetworkView::Find(id);
    spear->TakeOver();
    spear->Call("Equip", To::All, Network::AllocateViewId());
    RunFor(1);
    const auto held = [id] { return static_cast<bool>(NetworkView::Find<Item>(id)->myBixel); };
    EXPECT_FALSE(On(1, held));
    ExpectSame(held);
}

TEST_F(ItemTest, AnItemOfTheMapThatTheMasterKeepsJustAfterAnotherTookItIsTheTakers) {
    expectedRefusals.reset(); // of what each says of it before hearing of the other's take
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::candyCaneSpear, {0, 0, 2}); };
    StartOnline();
    SetWeather(0.6, 0);
    const int id = placed->Get<NetworkView>()->Id();
    On(1, [] { Network::PauseDispatch(true); }); // it sees the spear lie there still
    Me().InteractSpecific(id);
    RunFor(Item::timeToSettle - 0.3f);
    // Its takeover reaches the service before the keep that this machine sends before hearing of it.
    On(1, [id] {
        Me().InteractSpecific(id);
        Network::PauseDispatch(false);
    });
    RunFor(4);
    // Whoever has it in hands must also decide for it, or everyone else would turn down what he does with it.
    const auto holderAndDecider = [id] {
        const Item& spear = *NetworkView::Find<Item>(id);
        const int holder = spear.myBixel ? spear.myBixel->ViewId() : 0;
        return std::pair(holder, holder != 0 && NetworkView::Find(holder)->Controller() == spear.netView->Controller());
    };
    EXPECT_EQ(holderAndDecider(), std::pair(IdOf(1), true));
    ExpectSame(holderAndDecider);
}

TEST_F(ItemTest, OneWhoComesBackAndTakesWhatABotHasBeforeHearingOfTheBotLetsGoOfItThere) {
    expectedRefusals.reset(); // of what the returner does with it before he lets go
    takeOversRefused = true;
    furnishArena = [this](Scene& scene) { placed = PlaceItem(scene, items::candyCaneSpear, {0, 0, 2}); };
    StartOnline({.bots = 1});
    HaltBots();
    const int id = placed->Get<NetworkView>()->Id();
    const int bot = Bot(0)->ViewId();
    Bot(0).As<Bixel>()->InteractSpecific(id);
    RunFor(1);
    // The bot plays on under machine 1, which keeps the spear for it, an item of the map that nobody has taken over.
    CrashAndRestart(0);
    Await([this] { return On(1, [] { return Network::IsMaster(); }); }, "the new master");
    On(1, [bot] {
        HaltBots();
        NetworkView::Find<Bixel>(bot)->syncPriority = 30; // the one who comes back hears of the bot late
    });
    RunFor(Item::timeToSettle + 1);
    ASSERT_TRUE(On(1, [id] { return NetworkView::Find(id)->IsKept(); }));
    OpenMainMenu(0);
    On(0, [this] {
        JoinCustomRoom();
        Await([] { return static_cast<bool>(Human()); }, "the returner's Bixel", 30);
    });
    // He sees the spear lie free, and takes it. The service turns him away, and the new master names the bot as its
    // holder, whom the returner does not know yet.
    On(0, [id] { Me().InteractSpecific(id); });
    RunFor(1);
    // The bot falls before the returner has heard of it, and lets go of the spear everywhere else.
    On(1, [bot] { Kill(*NetworkView::Find<Bixel>(bot)); });
    RunFor(4);
    const auto holder = [id] {
        const Item& spear = *NetworkView::Find<Item>(id);
        return spear.myBixel ? spear.myBixel->ViewId() : 0;
    };
    EXPECT_EQ(On(1, holder), 0);
    ExpectSame(holder);
}

TEST_F(ItemTest, AnItemTakenByOneWhoHadFallenHereIsSpentHereWhenItsTakerSpendsIt) {
    PlayOnlineWith(items::shotgun);
    const int taker = IdOf(1);
    // Here a Santa has the taker already, and machine 1 has not heard of it yet.
    NetworkView::Find<Bixel>(taker)->beingEaten = true;
    const int gun = On(1, [this] {
        const int id = StandAndTake();
        FireUntilSpent();
        return id;
    });
    RunFor(1);
    EXPECT_TRUE(On(1, [gun] { return NetworkView::Find<Item>(gun)->destroyed; }));
    EXPECT_TRUE(NetworkView::Find<Item>(gun)->destroyed);
}

TEST_F(ItemTest, ASmokeGrenadeTakenByOneWhoHadFallenHereBurnsOutHereWhenItsTakersDoes) {
    PlayOnlineWith(items::smokeGrenade);
    // Here a Santa has the taker already, and machine 1 has not heard of it yet: the grenade is never lit here.
    NetworkView::Find<Bixel>(IdOf(1))->beingEaten = true;
    const int grenade = On(1, [this] {
        const int id = StandAndTake();
        LightAndThrow();
        return id;
    });
    const auto burntOut = [grenade] { return NetworkView::Find<Item>(grenade)->destroyed; };
    ASSERT_FALSE(burntOut()) << "it lies here untouched";
    AwaitAll(burntOut, "the end", 17);
}

TEST_F(ItemTest, ASpentItemThatAJoinerTookBeforeHearingOfItStaysSpent) {
    PlayOnlineWith(items::shotgun);
    const int gun = StandAndTake();
    FireUntilSpent();
    ASSERT_TRUE(NetworkView::Find<Item>(gun)->destroyed);

    const int late = JoinLate();
    On(late, [gun] {
        TakeAsIfFresh(gun);
        ASSERT_EQ(Me().heldItem, NetworkView::Find<Item>(gun));
    });
    RunFor(1);
    const auto spent = [gun] { return NetworkView::Find<Item>(gun)->destroyed; };
    EXPECT_TRUE(spent()) << "it is not brought back";
    EXPECT_TRUE(On(late, spent)) << "the master tells the joiner";
    EXPECT_FALSE(On(late, [] { return static_cast<bool>(Me().heldItem); }));
    ExpectAgreement();
}

TEST_F(ItemTest, ASpentItemThatAJoinerTookAsTheMasterCrashedStaysSpent) {
    furnishArena = [](Scene& scene) { PlaceItem(scene, items::shotgun, ahead); };
    StartOnline({.seats = {{0}, {1}, {0}}});
    const int gun = StandAndTake();
    FireUntilSpent();
    const int late = JoinLate();
    SetWeather(0.15, 0);
    On(late, [gun] { TakeAsIfFresh(gun); });
    // The pick-up has reached the service, but not yet the master, who goes without a word.
    RunFor(0.2f);
    PullPlug(0);
    RunFor(8);
    for (const int machine : Machines())
        EXPECT_TRUE(On(machine, [gun] { return NetworkView::Find<Item>(gun)->destroyed; })) << "machine " << machine;
    ExpectAgreement();
}

TEST_F(ItemTest, TreeGrowsAStarAndDarkensWhenItIsTaken) {
    furnishArena = [this](Scene& scene) { placed = scene.Place(items::starTree); };
    StartOnline();
    const int tree = placed->Get<NetworkView>()->Id();
    const auto isLit = [tree] { return NetworkView::Find<Tree>(tree)->isOn; };
    EXPECT_GE(placed->Get<Tree>()->starPowerSpawnTime, 15);
    placed->Get<Tree>()->starPowerSpawnTime = 0;
    RunFor(2);
    const int late = JoinLate();
    AwaitAll(isLit, "the glow");
    On(late, [this] {
        Stand(Me(), {0, 0, -25});
        Take({0, 0, -12.5f});
        EXPECT_TRUE(Me().HasBuff(BuffZone::Buff::star));
        Press(Key::E);
        EXPECT_TRUE(Me().heldItem) << "it cannot be put down early";
    });
    AwaitAll([isLit] { return !isLit(); }, "the dark");
    ExpectAgreement();
}

TEST_F(ItemTest, AStarThatATreeGrewComesToAJoinerWithTheOneWhoTookIt) {
    furnishArena = [this](Scene& scene) { placed = scene.Place(items::starTree); };
    StartOnline();
    placed->Get<Tree>()->starPowerSpawnTime = 0;
    RunFor(2);
    const int star = On(1, [this] {
        Stand(Me(), {0, 0, -25});
        Take({0, 0, -12.5f});
        return Me().heldItem ? Me().heldItem->ViewId() : -1;
    });
    ASSERT_NE(star, -1);
    const int late = JoinLate();
    const auto holder = [star] {
        const Ref<Item> item = NetworkView::Find<Item>(star);
        return item && item->myBixel ? item->myBixel->ViewId() : -1;
    };
    EXPECT_EQ(On(late, holder), IdOf(1)) << "the tree's machine made it, and the taker brings it";
}

TEST_F(ItemTest, MysteryPresentOpensAfterEnoughHitsAndABookCountsOnce) {
    PlayWith(items::mysteryPresent);
    const Present& present = *placed->Get<Present>();
    for (int hit = 0; hit < 3; ++hit) placed->GetInChildren<YellowBook>()->SendHit(1, {}, {}, Me().ViewId());
    RunFor(1.2f);
    EXPECT_EQ(present.count, 1);

    AimAt(ahead + Vec3::up * 3);
    Hold(MouseButton::Left);
    ASSERT_TRUE(RunUntil([&] { return present.opened; }));
    Release(MouseButton::Left);
    RunFor(2);
    Take();
    EXPECT_TRUE(Me().heldItem || Me().rbMove->speed > 30);
}

} // namespace

} // namespace tolvenar
