#include "content/vehicles/Rides.h"

#include "content/items/DamageKit.h"
#include "content/world/Zones.h"
#include "engine/navigation/NavAgent.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Effect.h"
#include "game/items/projectiles/Bombs.h"
#include "game/vehicles/Vehicle.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

enum class Button { Primary, Secondary, Shift };

struct Attack {
    Button button;
    /// Where the victim is held, by the ride's axes; without one, in the crosshair.
    std::optional<Vec3> victim = {};
};

struct RideCase {
    const Template* placed;
    const char* name; // of the ride's object
    std::vector<Attack> attacks = {};
    bool moves = true;
    bool crashes = false; // when it is left
};

void PrintTo(const RideCase& ride, std::ostream* out) { *out << ride.name; }

constexpr Attack primary{Button::Primary}, secondary{Button::Secondary};

const RideCase cases[] = {
    {&rides::tank, "Tank", {primary, secondary}},
    {&rides::baubleTank, "BaubleTank", {primary, {Button::Secondary, Vec3{0, 4, 16}}}},
    {&rides::mech, "Mech", {{Button::Primary, Vec3{0, -2, 10}}, secondary}},
    {&rides::car, "Car"},
    {&rides::gunCar, "Turret", {{Button::Primary, Vec3{0, 2, 30}}}, false},
    {&rides::remoteControlCar, "RemoteControlCar"},
    {&rides::teddyBear, "TeddyBear", {{Button::Primary, Vec3{0, -2, 25}}}},
    {&rides::dinosaur, "Dinosaur", {{Button::Primary, Vec3{0, -1, 10}}}},
    {&rides::nutcracker, "Nutcracker", {{Button::Primary, Vec3{0, -3, 9}}}},
    {&rides::squirrel, "Squirrel"},
    {&rides::flyingSquirrel, "FlyingSquirrel"},
    {&rides::train, "Engine"},
    {&rides::train, "Wagon", {{Button::Primary, Vec3{0, 2, -14}}}, false},
    {&rides::fighter, "Fighter", {primary, {Button::Secondary, Vec3{0, 0, 20}}}, true, true},
    {&rides::bomber, "Bomber", {primary, {Button::Secondary, Vec3{0, -8, -5}}}, true, true},
    {&rides::helicopter, "Helicopter", {primary, secondary}, true, true},
    {&rides::saucer, "Saucer", {primary, secondary, {Button::Shift, Vec3{0, -2.5f, 3.6f}}}},
    {&rides::unicorn, "Unicorn", {primary}},
    {&rides::narwhal, "Narwhal", {primary}},
    {&rides::cannon, "Cannon", {{Button::Primary, Vec3{0, 3, 25}}}, false},
    {&rides::lighthouse, "Lighthouse", {primary}, false},
};

constexpr int toughness = 5000;
constexpr float startUpTime = 2.7f; // the longest for which any ride refuses to be left

class RidesTest : public OnlineTest {
protected:
    /// The host and one more player, on different teams, and a halted bot for each.
    void Begin(const Template& placed, const std::string& name) {
        furnishArena = [this, &placed, name](Scene& scene) {
            SceneObject& root = &placed == &rides::train ? scene.Place(placed) : PlaceRide(scene, placed, {0, 0, -110});
            ride = (root.name == name ? root : *root.Find(name)).Get<Ride>();
            ride->airspace = {{-900, -20, -900}, {900, 100, 900}};
            if (const auto vehicle = ride.As<Vehicle>()) vehicle->respawnTime = 1;
        };
        StartOnline({.bots = 2});
        HaltBots();
    }

    void Board() {
        const Vec3 beside = ride->object.Position() + ride->object.Right() * 5.5f - ride->object.Forward() * 1.5f;
        Stand(*Human(), beside.WithY(0));
        RunFor(0.1f);
        Press(Key::E);
        ASSERT_EQ(ride->myBixel, Human());
    }

    void ExpectRiderEverywhere(int id) {
        AwaitAll([this, id] { return (ride->myBixel ? ride->myBixel->ViewId() : 0) == id; }, "the same rider");
    }

    /// Whether the attack hurts an enemy who is held in its way.
    bool Lands(const Attack& attack) {
        Character& victim = *Bot(Bot(0)->team == Human()->team ? 1 : 0);
        const int id = victim.ViewId();
        OnAll([id] { NetworkView::Find<Character>(id)->SetMaxHealth(toughness); });
        const auto hurt = [&] {
            if (!ride->destroyed)
                victim.object.SetPosition(attack.victim ? ride->object.ToWorld(*attack.victim)
                                                        : Human()->CameraPosition() + Human()->CameraForward() * 60);
            return victim.health < toughness;
        };
        hurt();
        const auto hold = [&](bool down) {
            if (attack.button == Button::Shift) return Hold(Key::LeftShift, down);
            Hold(attack.button == Button::Primary ? MouseButton::Left : MouseButton::Right, down);
        };
        hold(true);
        const bool landed = RunUntil(hurt, 2);
        hold(false);
        Stand(victim, {100, 0, 100});
        RunFor(attack.button == Button::Shift ? 3 : 0.3f);
        return landed;
    }

    void ExpectOnFoot() {
        const Bixel& bixel = *Human().As<Bixel>();
        EXPECT_FALSE(bixel.heldItem || bixel.inVehicle || bixel.object.Parent() || bixel.rb->IsKinematic());
        EXPECT_EQ(bixel.object.GetLayer(), layers::Bixel);
        EXPECT_TRUE(bixel.bodyParts.body->IsActive());
    }

    void Wreck() { ride->SendHit(toughness, {}, {}, Health::environment); }

    void AwaitWreckAndRespawn() {
        AwaitAll([this] { return ride->destroyed; }, "the wreck", 30);
        const auto vehicle = ride.As<Vehicle>();
        if (!vehicle || !vehicle->canRespawn) return;
        AwaitAll([this] { return !ride->destroyed && !ride->occupied && ride->health == ride->maxHealth; },
                 "the respawn");
    }

    Ref<Ride> ride; // each machine's own
};

class EveryRideTest : public RidesTest, public testing::WithParamInterface<RideCase> {
protected:
    /// Machine 1 rides while another joins, and then loses its connection. Returns the joiner's number.
    int RideWithAJoinerAndLeave() {
        On(1, [this] { Board(); });
        RunFor(startUpTime);
        ride->SendHit(3, {}, {}, Health::environment);
        const int late = JoinLate();
        ExpectRiderEverywhere(IdOf(1));
        ExpectSame([this] { return ride->health; });
        RunFor(1.5f);
        const auto riderPosition = [this] { return ride->myBixel->object.Position(); };
        EXPECT_TRUE(IsNear(On(late, riderPosition), On(1, riderPosition), GetParam().crashes ? 10 : 1.5f));

        PullPlug(1);
        AwaitAll([this] { return !ride->myBixel; }, "the empty seat", 40);
        if (GetParam().crashes) AwaitWreckAndRespawn();
        RunFor(0.5f);
        return late;
    }
};

TEST_P(EveryRideTest, IsPassedOnDrivenFoughtWithLeftAndWrecked) {
    const RideCase& tested = GetParam();
    Begin(*tested.placed, tested.name);
    Wreck();
    EXPECT_FALSE(ride->destroyed) << "nobody has used it yet";
    const int other = RideWithAJoinerAndLeave();
    OnAll([] { Human()->SetMaxHealth(toughness); });
    ASSERT_NO_FATAL_FAILURE(Board());
    ExpectRiderEverywhere(IdOf(0));
    RunFor(startUpTime);

    for (const Attack& attack : tested.attacks)
        EXPECT_TRUE(Lands(attack)) << "button " << static_cast<int>(attack.button);

    const Vec3 from = ride->object.LocalPosition();
    Hold(Key::W);
    RunFor(0.6f);
    Release(Key::W);
    EXPECT_EQ(Distance(from, ride->object.LocalPosition()) > 10, tested.moves);
    RunFor(1);
    const Vec3 seen = On(other, [this] { return ride->object.Position(); });
    EXPECT_TRUE(IsNear(seen, ride->object.Position(), tested.crashes ? 10 : 1));

    Press(Key::E);
    ExpectOnFoot();
    ExpectRiderEverywhere(0);
    if (tested.crashes) AwaitWreckAndRespawn();
    RunFor(1);

    ASSERT_NO_FATAL_FAILURE(Board());
    Wreck(); // also while it would refuse to be left
    ExpectOnFoot();
    AwaitWreckAndRespawn();
    if (ride->destroyed) return;
    RunFor(0.5f);
    Board();
    ExpectRiderEverywhere(IdOf(0));
}

INSTANTIATE_TEST_SUITE_P(, EveryRideTest, testing::ValuesIn(cases), testing::PrintToStringParamName());

TEST_F(RidesTest, ABotDrivesWithoutThePlayersKeysAndWalksOnOnceItIsStuck) {
    furnishArena = [this](Scene& scene) {
        ride = PlaceRide(scene, rides::tank, {0, 0, 60}).Get<Ride>();
        scene.Add("Wall", {0, 10, 30}).Add<BoxCollider>(Vec3{60, 20, 2});
    };
    PlayBixel().SetMaxHealth(toughness);
    Bixel& bot = *Bot(0).As<Bixel>();
    Stand(bot, {12, 0, 60});
    bot.bot->Restart();
    RunFor(0.1f);
    bot.bot->FoundItem(*ride);
    ASSERT_EQ(ride->myBixel, &bot);
    Hold(MouseButton::Left);
    Hold(Key::S);
    RunFor(3);
    Release(Key::S);
    Release(MouseButton::Left);
    EXPECT_NEAR(ride->object.Position().z, 45, 3);
    ASSERT_TRUE(RunUntil([&] { return !ride->myBixel; }, 10));
    EXPECT_TRUE(RunUntil([&] { return bot.object.Position().z < 20; }, 10));
}

TEST_F(RidesTest, AWinnerLeavesTheSeatForThePodium) {
    Begin(rides::tank, "Tank");
    Board();
    Manager().netView->Call("GameOver", To::All, Human()->team);
    const Ref<Character> winner = Human();
    AwaitAll([] { return Manager().inEndGameScreen; }, "the end");
    RunFor(1);
    EXPECT_FALSE(ride->myBixel);
    EXPECT_NEAR(std::abs(winner->object.Position().x), 5, 0.1f);
}

TEST_F(RidesTest, AFlyerThatIsLeftOutOfReachComesBack) {
    Begin(rides::saucer, "Saucer");
    const Vec3 pad = ride->object.Position();
    Board();
    RunFor(1.2f);
    Hold(Key::S);
    RunFor(1.5f); // over the edge of the world
    Press(Key::E);
    Release(Key::S);
    AwaitAll([this, pad] { return Distance(ride->object.Position(), pad) < 1; }, "its return");
}

TEST_F(RidesTest, AShieldTakesEveryHitUntilItsTimeIsUp) {
    Begin(rides::tank, "Tank");
    Board();
    Press(Key::LeftShift);
    RunFor(3.5f);
    ride->SendHit(5, {}, {}, Health::environment);
    RunFor(1);
    ride->SendHit(7, {}, {}, Health::environment);
    AwaitAll([this] { return ride->health == ride->maxHealth - 7; }, "only the second hit");
}

TEST_F(RidesTest, AShieldSnuffsAnEnemysBombBeforeItGoesOff) {
    Begin(rides::tank, "Tank");
    Board();
    Press(Key::LeftShift);
    const Template bomb("Bomb", [](SceneObject& root) {
        AddDamage<StelfBomb>(root, 0, 1).explosion = AddBurst(root.AddChild("Burst"), 1, 1, effects::Puff());
    });
    const auto goesOff = [&](int team) {
        const Ref burst = TriggerBixel::Launch(bomb, team, Health::environment, false, ride->object.Position(), {})
                              .object.Get<StelfBomb>()
                              ->explosion;
        return RunUntil([&] { return burst && burst->IsEnabled(); }, 2.1f);
    };
    EXPECT_FALSE(goesOff(1 - Human()->team));
    EXPECT_TRUE(goesOff(Human()->team));
}

TEST_F(RidesTest, ABuffRunsOutInsideARideThatHidesItsRider) {
    Begin(rides::helicopter, "Helicopter");
    Bixel& me = *Human().As<Bixel>();
    FreezerZoneOf(Vec3::one).Create({0, 500, 0}).Get<BuffZone>()->InstantiateEffect(me);
    me.object.GetInChildren<Effect>()->SetTimeLeft(1);
    Board();
    RunFor(1.1f);
    EXPECT_EQ(me.extraHealth, Bixel::noBonus);
}

TEST_F(RidesTest, TheRedSquirrelJumpsOnceMoreInTheAir) {
    Begin(rides::squirrel, "Squirrel");
    Board();
    RunFor(1);
    for (const bool rises : {true, true, false}) {
        const float before = ride->rb->Velocity().y;
        Press(Key::Space);
        EXPECT_EQ(ride->rb->Velocity().y > before + 1, rises);
        RunFor(0.2f);
    }
}

TEST_F(RidesTest, APlaneRefusesToBeLeftAtFirstFlipsAndStaysInItsAirspace) {
    Begin(rides::fighter, "Fighter");
    ride->airspace.max.z = 20;
    Board();
    Press(Key::E);
    EXPECT_TRUE(ride->myBixel);
    RunFor(4);
    EXPECT_NEAR(ride->object.Position().z, 20, 1.5f);

    Press(Key::LeftShift);
    RunFor(0.7f);
    EXPECT_LT(ride->object.Position().z, 5) << "the backward loop";
    RunFor(2);
    Hold(Key::D);
    const float before = ride->object.Position().x;
    Press(Key::LeftShift);
    RunFor(0.5f);
    EXPECT_GT(ride->object.Position().x - before, 50) << "the roll to the right";
    EXPECT_LT(Angle(ride.As<Vehicle>()->toFlip->LocalRotation(), Quat::identity), 1);
}

TEST_F(RidesTest, AMechLeftInMidDashAndMidPunchComesToRest) {
    Begin(rides::mech, "Mech");
    Board();
    for (int punch = 0; punch < 3; ++punch) {
        ride->netView->Call("UseItem", To::All, Vec3::forward);
        RunFor(0.4f);
    }
    Press(Key::LeftShift);
    Press(Key::E);
    RunFor(2);
    EXPECT_TRUE(IsNear(ride->object.Find("Fist")->LocalScale(), Vec3::one));
    EXPECT_FALSE(ride->object.Get<RigidbodyMovement>()->IsEnabled());
    EXPECT_EQ(ride->health, ride->maxHealth);
}

TEST_F(RidesTest, AGunnerRidesAlongAndIsPutOutWithTheWreck) {
    Begin(rides::gunCar, "GunCar");
    Stand(*Human(), {5, 0, -108});
    RunFor(0.1f);
    Press(Key::E);
    On(1, [this] {
        ride = ride->object.Find("Turret")->Get<Ride>();
        Board();
    });
    Hold(Key::W);
    RunFor(1);
    Release(Key::W);
    RunFor(1);
    EXPECT_LT(Distance(On(1, [] { return Human()->object.Position(); }), ride->object.Position()), 7);
    Wreck();
    RunFor(1);
    On(1, [this] {
        ExpectOnFoot();
        EXPECT_GT(Human()->object.Position().y, 0);
    });
}

TEST_F(RidesTest, TheRemoteControlCarBlowsUpFarFromItsDriver) {
    Begin(rides::remoteControlCar, "RemoteControlCar");
    Board();
    const Vec3 driver = Human()->object.Position();
    Hold(Key::W);
    RunFor(1);
    Release(Key::W);
    EXPECT_GT(Distance(Human()->CameraPosition(), driver), 35);
    EXPECT_TRUE(Lands({Button::Primary, Vec3{0, 1, 8}}));
    ExpectOnFoot();
    EXPECT_LT(Distance(Human()->CameraPosition(), driver), 16);
}

} // namespace
} // namespace tolvenar
