/*
 * Runs online matches in which players and bots board rides, drive, fire, are wrecked and leave,
 * and checks that the machines in the match agree on the outcome. A fixture places one ride,
 * starts the match and halts the bots; its helpers board, attack, wreck and wait for the respawn.
 * One parameterised test takes each row of a table through that whole cycle, and the tests after
 * it cover what single rides do on their own. The helpers work on the fixture's ride reference, so
 * Begin or a test's own furnishing must have set it before they run.
 */
#include "content/vehicles/Rides.h"

#include "content/items/DamageKit.h"
#include "content/items/Items.h"
#include "content/world/Zones.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Effect.h"
#include "game/items/projectiles/Bombs.h"
#include "game/match/network/NetworkSpawn.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/match/sync/TransformSync.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/air/UFO.h"
#include "game/vehicles/ground/Cars.h"
#include "game/vehicles/ground/Tanks.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

enum class Button { Primary, Secondary, Shift };

struct Attack {
    Button button;
    /// Where the victim is held, by the ride's axes; without one, in the crosshair.
    std::optional<Vec3> victim = {};
};

// One row of the table: the template to place, the object in it that is boarded, and what that
// seat can do. The name is needed because one template can hold several rides, as the train does
// with its Engine and Wagon.
struct RideCase {
    const Template* placed;
    const char* name; // of the ride's object
    std::vector<Attack> attacks = {};
    // True if holding W for 0.6 s carries the ride more than 10 units. This is measured in the
    // parent's space, so a gun mounted on something else counts as still.
    bool moves = true;
    // Such a ride must be wrecked and come back after it loses its rider, and two machines may see
    // it up to 10 units apart instead of 1 or 1.5.
    bool crashes = false; // when it is left
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes its output
// the test's suffix, so names in the table must be unique and hold only letters, digits or
// underscores.
void PrintTo(const RideCase& ride, std::ostream* out) { *out << ride.name; }

constexpr Attack primary{Button::Primary}, secondary{Button::Secondary};

// Offsets are in the axes of the boarded object: x to the right, y up, z forward. The wagon's
// victim at {0, 2, -14}, for instance, is held 14 units behind it and 2 above.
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

// Health for victims and riders, high enough to survive the hits dealt to them. It is also the
// damage of Wreck, so it must be no less than the health of a ride that is to go down in one blow.
constexpr int toughness = 5000;
constexpr float startUpTime = 2.7f; // the longest for which any ride refuses to be left

class RidesTest : public OnlineTest {
protected:
    /// The host and one more player, on different teams, and a halted bot for each.
    void Begin(const Template& placed, const std::string& name, std::function<void(Scene&)> more = {}) {
        // The template is captured by reference, so it must outlive the scenes furnished from it;
        // the name and the extra furnishing are copied.
        furnishArena = [this, &placed, name, more](Scene& scene) {
            if (more) more(scene);
            // The comparison is by address, so the train must be passed as the global template
            // itself and not as a copy. Other rides start at z -110, on which the positions
            // expected in later tests depend.
            SceneObject& root = &placed == &rides::train ? scene.Place(placed) : PlaceRide(scene, placed, {0, 0, -110});
            // The seat to test may be the template's root or a child of it, such as the Turret of
            // the gun car.
            ride = (root.name == name ? root : *root.Find(name)).Get<Ride>();
            // Wide enough to keep the edge out of most tests; one that needs an edge narrows it
            // after Begin.
            ride->airspace = {{-900, -20, -900}, {900, 100, 900}};
            if (const auto vehicle = ride.As<Vehicle>()) vehicle->respawnTime = 1;
        };
        StartOnline({.bots = 2});
        HaltBots();
    }

    // Puts the player at ground level, 5.5 units to the right of the ride and 1.5 behind its
    // centre, and gives the game a moment to notice him there before E is pressed.
    void Board() {
        const Vec3 beside = ride->object.Position() + ride->object.Right() * 5.5f - ride->object.Forward() * 1.5f;
        Stand(*Human(), beside.WithY(0));
        RunFor(0.1f);
        Press(Key::E);
        // A failed ASSERT leaves only this helper, so a caller that cannot go on without a rider
        // has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(ride->myBixel, Human());
    }

    // Hands the ride straight to the bot, so that no test depends on how long the bot would take
    // to find it. The bot is left running and drives off by itself; a test that wants it still
    // must halt it again.
    Bixel& SeatABot() {
        Bixel& bot = *Bot(0).As<Bixel>();
        Stand(bot, ride->object.Position().WithY(0) + Vec3::right * 18);
        bot.bot->Restart();
        RunFor(0.1f);
        bot.bot->FoundItem(*ride);
        EXPECT_EQ(ride->myBixel, &bot);
        return bot;
    }

    // Takes the straight line between start and end, so a curved path counts for less than its
    // length.
    float DistanceCoveredIn(float seconds) {
        const Vec3 from = ride->object.Position();
        RunFor(seconds);
        return Distance(from, ride->object.Position());
    }

    // Call it straight after the shield is raised, with the ride at full health. For 4 seconds the
    // hits fall at about 3.5 and 4.5: a loss of exactly 7 means that the first was stopped and the
    // second was not, while 12 would mean that the shield ended early.
    void ExpectShieldFor(float seconds) {
        RunFor(seconds - 0.5f);
        ride->SendHit(5, {}, {}, Health::environment);
        RunFor(1);
        ride->SendHit(7, {}, {}, Health::environment);
        AwaitAll([this] { return ride->health == ride->maxHealth - 7; }, "only the hit after the shield");
    }

    // An id of 0 stands for an empty seat, so the same wait serves for boarding and for leaving.
    void ExpectRiderEverywhere(int id) {
        AwaitAll([this, id] { return (ride->myBixel ? ride->myBixel->ViewId() : 0) == id; }, "the same rider");
    }

    /// Whether the attack hurts an enemy who is held in its way.
    bool Lands(const Attack& attack) {
        // There is a bot on each team, so if bot 0 is on the player's side, bot 1 is the enemy.
        Character& victim = *Bot(Bot(0)->team == Human()->team ? 1 : 0);
        const int id = victim.ViewId();
        // Being hurt is judged below as having less than this figure, so the victim has to start
        // the attack with exactly that much.
        OnAll([id] { NetworkView::Find<Character>(id)->SetMaxHealth(toughness); });
        // Both holds the victim and tests it: each poll by RunUntil puts it back at the given
        // offset, or 60 units ahead of the camera, so that neither a fall nor a knock takes it out
        // of the line of fire. Once the ride is destroyed the victim is left alone, because an
        // attack may use up the ride itself, as with the remote-control car, and the camera then
        // jumps back to the driver.
        const auto hurt = [&] {
            if (!ride->destroyed)
                victim.object.SetPosition(attack.victim ? ride->object.ToWorld(*attack.victim)
                                                        : Human()->CameraPosition() + Human()->CameraForward() * 60);
            return victim.health < toughness;
        };
        // Puts the victim in place before the button goes down, so that the first shot already has
        // its target.
        hurt();
        const auto hold = [&](bool down) {
            if (attack.button == Button::Shift) return Hold(Key::LeftShift, down);
            Hold(attack.button == Button::Primary ? MouseButton::Left : MouseButton::Right, down);
        };
        hold(true);
        const bool landed = RunUntil(hurt, 2);
        hold(false);
        Stand(victim, {100, 0, 100});
        // The saucer's shift attack holds it in place, so it gets 3 seconds to run out before the
        // next step needs the ride to drive.
        RunFor(attack.button == Button::Shift ? 3 : 0.3f);
        return landed;
    }

    // Looks for what riding could leave behind on a Bixel: a held item, a vehicle, a parent, a
    // kinematic body, another layer or a hidden body.
    void ExpectOnFoot() {
        const Bixel& bixel = *Human().As<Bixel>();
        EXPECT_FALSE(bixel.heldItem || bixel.inVehicle || bixel.object.Parent() || bixel.rb->IsKinematic());
        EXPECT_EQ(bixel.object.GetLayer(), layers::Bixel);
        EXPECT_TRUE(bixel.bodyParts.body->IsActive());
    }

    // Does nothing to a ride that nobody has used yet, so somebody must have boarded before this
    // is called.
    void Wreck() { ride->SendHit(toughness, {}, {}, Health::environment); }

    void ExpectToStepOffBehind() {
        Board();
        RunFor(startUpTime);
        // The seat is read before E is pressed, while the rider is still in it, and only after the
        // start-up time, since an earlier press might be refused.
        const Vec3 seat = Human()->object.Position(), back = -ride->object.Forward();
        Press(Key::E);
        ASSERT_FALSE(ride->myBixel);
        EXPECT_TRUE(IsNear(Human()->object.Position().Flat(), (seat + back * 4).Flat(), 0.3f));
    }

    // A ride that cannot respawn ends the wait at the wreck. For others it is not enough that the
    // wreck is gone: the seat must be free and the health full again, which the next boarding
    // relies on.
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
        // Leaves the ride 3 short of full health, so the joiner can only match the others if it is
        // told of the damage and does not assume a fresh ride.
        ride->SendHit(3, {}, {}, Health::environment);
        const int late = JoinLate();
        ExpectRiderEverywhere(IdOf(1));
        ExpectSame([this] { return ride->health; });
        RunFor(1.5f);
        const auto riderPosition = [this] { return ride->myBixel->object.Position(); };
        EXPECT_TRUE(IsNear(On(late, riderPosition), On(1, riderPosition), GetParam().crashes ? 10 : 1.5f));

        PullPlug(1);
        // The seat empties only when the remaining machines have noticed the lost connection,
        // hence the long limit.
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
    // Lets the players outlast the attacks and wrecks that follow, since the test goes on with the
    // same ones.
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
    // Asks the machine that joined during the first ride, so that its view is checked for a later
    // rider too, and not just for the one it found in the seat.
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
    // Still wrecked here means a ride that does not respawn. For it the test ends with a fresh
    // joiner, who must find it wrecked as well; other rides must let themselves be boarded again.
    if (ride->destroyed) {
        JoinLate();
        return AwaitAll([this] { return ride->destroyed; }, "the wreck, for a joiner too");
    }
    RunFor(0.5f);
    Board();
    ExpectRiderEverywhere(IdOf(0));
}

// With no prefix given, a test is known by its own name followed by the ride's, such as "/Tank".
INSTANTIATE_TEST_SUITE_P(, EveryRideTest, testing::ValuesIn(cases), testing::PrintToStringParamName());

TEST_F(RidesTest, ABotDrivesWithoutThePlayersKeysAndWalksOnOnceItIsStuck) {
    furnishArena = [this](Scene& scene) {
        ride = PlaceRide(scene, rides::tank, {0, 0, 60}).Get<Ride>();
        // The box is 2 deep around z 30, so its near face is at 31, between the tank at 60 and the
        // middle of the arena. The tank is expected to stop near 45, its centre some 14 units
        // short of the wall.
        scene.Add("Wall", {0, 10, 30}).Add<BoxCollider>(Vec3{60, 20, 2});
    };
    PlayBixel().SetMaxHealth(toughness);
    Bixel& bot = SeatABot();
    // The player holds fire and reverse while the bot drives. If the tank listened to the local
    // keys, it would not end up at the wall.
    Hold(MouseButton::Left);
    Hold(Key::S);
    RunFor(3);
    Release(Key::S);
    Release(MouseButton::Left);
    EXPECT_NEAR(ride->object.Position().z, 45, 3);
    ASSERT_TRUE(RunUntil([&] { return !ride->myBixel; }, 10));
    // The bot was 18 units from the tank when it boarded, so more than 25 shows that it really
    // walks away and does not just stand beside its ride.
    EXPECT_TRUE(RunUntil([&] { return Distance(bot.object.Position(), ride->object.Position()) > 25; }, 10));
}

TEST_F(RidesTest, ARiderStepsOffFourUnitsBehindATank) {
    Begin(rides::tank, "Tank");
    ExpectToStepOffBehind();
}

TEST_F(RidesTest, ARiderStepsOffFourUnitsBehindAMech) {
    Begin(rides::mech, "Mech");
    ExpectToStepOffBehind();
}

TEST_F(RidesTest, ASecondBombardmentRunsBesideTheFirstWhichLetsTheSaucerMoveAgainAtItsEnd) {
    Begin(rides::saucer, "Saucer");
    Board();
    RunFor(startUpTime);
    const Ref<UFO> saucer = ride.As<UFO>();
    saucer->netView->Call("Laserinos", To::All);
    // Counted from the first call, the second comes at 1.5 s and the checks fall at 3.0, still
    // held, and at 3.5, free again although the second is running. By 5.5 s both are over, and the
    // end of the second must not have changed the outcome.
    RunFor(1.5f);
    saucer->netView->Call("Laserinos", To::All);
    RunFor(1.5f);
    EXPECT_FALSE(saucer->rotate);
    RunFor(0.5f); // the first has ended, and the second fires on
    EXPECT_TRUE(saucer->rotate);
    Hold(Key::W);
    EXPECT_GT(DistanceCoveredIn(0.5f), 2);
    Release(Key::W);
    RunFor(1.5f);
    EXPECT_TRUE(saucer->rotate);
}

TEST_F(RidesTest, AMechsDashLeavesABotRiderDrivingAndThePlayersKeysOutOfIt) {
    furnishArena = [this](Scene& scene) { ride = PlaceRide(scene, rides::mech, {0, 0, 60}).Get<Ride>(); };
    PlayBixel().SetMaxHealth(toughness);
    SeatABot();
    RunFor(startUpTime);
    HaltBots(); // the bot sits still, and its mech with it
    // Called over the network, as the halted bot presses nothing. If the end of the dash gave the
    // controls to the local player, W would then carry the mech more than 1 unit.
    ride->netView->Call("Dash", To::All, Vec3::zero);
    RunFor(0.5f);
    Hold(Key::W);
    EXPECT_LT(DistanceCoveredIn(1), 1) << "the player's keys drove the bot's mech";
}

TEST_F(RidesTest, AWinnerLeavesTheSeatForThePodium) {
    Begin(rides::tank, "Tank");
    Board();
    Manager().netView->Call("GameOver", To::All, Human()->team);
    const Ref<Character> winner = Human();
    AwaitAll([] { return Manager().inEndGameScreen; }, "the end");
    RunFor(1);
    EXPECT_FALSE(ride->myBixel);
    // Either side of the middle will do, so the sign is dropped.
    EXPECT_NEAR(std::abs(winner->object.Position().x), 5, 0.1f);
}

TEST_F(RidesTest, AFlyerThatIsLeftOutOfReachComesBack) {
    Begin(rides::saucer, "Saucer");
    const Vec3 pad = ride->object.Position();
    Board();
    RunFor(1.2f);
    Hold(Key::S);
    RunFor(1.5f); // over the edge of the world
    // S is still down when E is pressed, so the saucer is left while it is out beyond the edge,
    // where nobody on foot could fetch it.
    Press(Key::E);
    Release(Key::S);
    AwaitAll([this, pad] { return Distance(ride->object.Position(), pad) < 1; }, "its return");
}

TEST_F(RidesTest, ATanksShieldLastsFourSeconds) {
    Begin(rides::tank, "Tank");
    Board();
    Press(Key::LeftShift);
    ExpectShieldFor(4);
}

TEST_F(RidesTest, AUnicornShieldsItselfBoostsAndHoldsItsFireWhenTheButtonIsLetGo) {
    Begin(rides::unicorn, "Unicorn");
    Board();
    Press(MouseButton::Right);
    ExpectShieldFor(3);

    const auto isBoosting = [this] {
        return ride.As<Vehicle>()->vehicleAttacks[Vehicle::shift].staticEffect->IsActive();
    };
    // W stays down from here to the end of the test, so each later distance can be compared with
    // the cruise.
    Hold(Key::W);
    const float cruise = DistanceCoveredIn(0.5f);
    Press(Key::LeftShift);
    EXPECT_NEAR(DistanceCoveredIn(0.5f), 3 * cruise, 3);
    EXPECT_TRUE(On(1, isBoosting));
    RunFor(2.6f);
    // By now 3.1 seconds have passed since the boost began, so it must be over both in speed and,
    // on machine 1, in its effect.
    EXPECT_NEAR(DistanceCoveredIn(0.5f), cruise, 1);
    EXPECT_FALSE(On(1, isBoosting));

    Hold(MouseButton::Left);
    RunFor(0.5f);
    Release(MouseButton::Left);
    RunFor(0.7f);
    EXPECT_NEAR(DistanceCoveredIn(0.5f), cruise, 1) << "a beam would hold it still";
}

TEST_F(RidesTest, ANarwhalLoopsAndRollsInsteadOfBoosting) {
    Begin(rides::narwhal, "Narwhal");
    Board();
    // How far the flipping part is turned against the ride, in degrees: 0 is upright and 180
    // upside down. It is read on machine 1 to show that others see the flip too.
    const auto tilt = [this] { return Angle(ride.As<Vehicle>()->toFlip->LocalRotation(), Quat::identity); };
    const Vec3 from = ride->object.Position();
    Press(Key::LeftShift);
    RunFor(0.35f);
    EXPECT_GT(On(1, tilt), 120);
    EXPECT_NEAR(ride->object.Position().y, from.y + 8, 1);
    RunFor(2);
    EXPECT_TRUE(IsNear(ride->object.Position(), from + Vec3::back * 22, 1));
    EXPECT_TRUE(IsNear(On(1, [this] { return ride->object.Position(); }), ride->object.Position(), 1));

    // A direction held at the moment of the press makes the dash a roll to that side instead of a
    // backward loop; the key can be let go straight afterwards.
    Hold(Key::A);
    Press(Key::LeftShift);
    Release(Key::A);
    RunFor(0.7f);
    // Some 56 units in half a second are 112 a second, which puts the normal speed at about 37.
    EXPECT_NEAR(ride->object.Position().x, -56, 5) << "half a second at three times its speed";
    EXPECT_LT(On(1, tilt), 1);
}

TEST_F(RidesTest, ABotFliesAPlaneAtItsEnemyAndWalksOnAfterTheCrash) {
    furnishArena = [this](Scene& scene) { ride = PlaceRide(scene, rides::fighter, {0, 0, 80}, 90).Get<Ride>(); };
    Bixel& enemy = PlayBixel();
    enemy.SetMaxHealth(toughness);
    Bixel& bot = SeatABot();
    Hold(Key::D); // not the bot's keys
    RunFor(0.5f);
    Release(Key::D);
    // DeltaAngle brings a bank of, say, 355 degrees to -5, so that a slight tilt to either side
    // passes.
    EXPECT_NEAR(DeltaAngle(0, ride->object.Euler().z), 0, 10);
    // Height is left out here, so the next check can tell a pass overhead from a plane that rams
    // its enemy or scrapes the ground.
    ASSERT_TRUE(RunUntil([&] { return (bot.object.Position() - enemy.object.Position()).Flat().Length() < 20; }, 8));
    EXPECT_GT(bot.object.Position().y, 10);
    EXPECT_TRUE(RunUntil([&] { return enemy.health < toughness; }, 20));

    Wreck();
    // Being on the mesh and near the ground is what the bot needs in order to walk again after
    // falling out of the wreck.
    EXPECT_TRUE(RunUntil([&] { return bot.object.Get<NavAgent>()->IsOnMesh() && bot.object.Position().y < 3; }, 5));
}

TEST_F(RidesTest, ATankOutOfAPresentReachesJoinersRiddenOrWreckedAndRespawnsAlike) {
    furnishArena = [](Scene& scene) {
        scene.Place(items::mysteryPresent, {0, 0, -110}).Get<NetworkSpawn>()->toSpawn = {rides::tank};
    };
    StartOnline();
    // Fills in this machine's ride as soon as exactly one tank exists. The furnishing cannot do
    // so, because the tank appears only when the present is opened. With a second tank on a
    // joiner, its ride would stay unset and the wait would fail.
    const auto findTank = [this] {
        const auto tanks = World::FindAll<BixelTank>();
        if (tanks.Count() == 1) ride = tanks[0];
        return static_cast<bool>(ride);
    };
    World::FindAll<NetworkSpawn>()[0]->netView->Call("OpenPresent", To::All);
    AwaitAll(findTank, "the tank");
    RunFor(2);
    // Read after 2 seconds, when the tank has had time to settle. Both joiners come after it has
    // been driven away, so they can only bring it back here if they are told its home and do not
    // take the place where they first saw it.
    const Vec3 home = ride->object.Position();
    On(1, [this] {
        Board();
        Hold(Key::W);
        RunFor(1);
        Release(Key::W);
        AimAt({100, 0, -110});
    });
    ride->SendHit(3, {}, {}, Health::environment);

    JoinLate();
    AwaitAll(findTank, "the ridden tank");
    ExpectRiderEverywhere(IdOf(1));
    ExpectSame([this] { return ride->health; });
    // More than 0.8 along x means within about 37 degrees of that axis, towards which the driver
    // aimed.
    AwaitAll([this] { return ride.As<BixelTank>()->aimer->object.Forward().x > 0.8f; }, "the turret's aim");

    Wreck();
    JoinLate();
    AwaitAll(findTank, "the wrecked tank");
    AwaitAll([this] { return ride->destroyed; }, "the wreck");
    // Asked for directly: this test does without Begin, which would have shortened the respawn
    // time.
    On(1, [this] { ride->netView->Call("Respawn", To::All); });
    AwaitAll([this, home] { return Distance(ride->object.Position(), home) < 1; }, "the same home");
}

TEST_F(RidesTest, ARidesHealthIsOnItsRidersScreenInTeamColoursOverItForOthersAndWhiteOnceItIsLeft) {
    Begin(rides::tank, "Tank");
    // How this machine shows the ride's health: on the rider's panel, and over the ride.
    const auto shown = [this] {
        const Image& bar = *ride->healthBar;
        const Color color = bar.color;
        const char* over = !bar.object.Parent()->IsActive() ? "hidden"
                           : color == Color::red            ? "red"
                           : color == Color::green          ? "green"
                           : color == Color::white          ? "white"
                                                            : "other";
        const bool panel = Menu().itemHealthUI[0]->IsActive();
        return std::pair(panel ? Menu().myItemText->text : std::string("no panel"), std::string(over));
    };
    On(1, [this] { Board(); });
    RunFor(1);
    ride->SendHit(3, {}, {}, Health::environment);
    RunFor(1);
    // Clears the numbers of the earlier hit, so that the counts below are for the next one alone.
    OnAll([] { FloatingText::Clear(); });
    const Vec3 spot = ride->object.Position() + Vec3::up * 3;
    // The source is the player of this machine, so the number 2 must float here, at the spot
    // given, and not on the screen of the rider who was hit.
    ride->SendHit(2, spot, {}, Human()->ViewId());
    RunFor(0.2f);
    ASSERT_EQ(FloatingText::Showing().Count(), 1) << "the hit of the player here";
    EXPECT_EQ(FloatingText::Showing()[0].text, "2");
    EXPECT_EQ(FloatingText::Showing()[0].position, spot);
    EXPECT_EQ(On(1, [] { return FloatingText::Showing().Count(); }), 0);
    const std::string health = ride->HealthText();
    EXPECT_EQ(On(1, shown), std::pair(health, std::string("hidden")));
    EXPECT_EQ(shown(), std::pair(std::string("no panel"), std::string("red"))) << "another team's rider";

    On(1, [this] { Press(Key::E); });
    RunFor(1);
    for (const int machine : Machines())
        EXPECT_EQ(On(machine, shown), std::pair(std::string("no panel"), std::string("white"))) << machine;
    EXPECT_EQ(On(1, [this] { return ride->rb->Constraints(); }), Item::parked) << "it can only fall";

    const int late = JoinLate();
    EXPECT_EQ(On(late, shown), std::pair(std::string("no panel"), std::string("white")));
    // A ride counts as open to damage only after its first use, so a joiner must learn of that use
    // even when the seat is empty.
    EXPECT_TRUE(On(late, [this] { return ride->used; }));
}

TEST_F(RidesTest, AJoinerWhoBoardsBeforeItsReplayIsStillToldHowHurtTheRideIs) {
    Begin(rides::tank, "Tank");
    Board();
    ride->SendHit(3, {}, {}, Health::environment);
    RunFor(startUpTime);
    Press(Key::E);
    ExpectOnFoot();
    // The join is spelled out so that boarding follows at once when the match is reached, before
    // the ride's past has been replayed to the newcomer.
    const int late = GoOnline();
    On(late, [this] {
        JoinCustomRoom();
        AwaitMatch();
        Board();
    });
    RunFor(2);
    for (const int machine : Machines())
        EXPECT_EQ(On(machine, [this] { return ride->maxHealth - ride->health; }), 3) << "machine " << machine;
}

TEST_F(RidesTest, AJoinerFindsALeftCarFacingWhereItsDriverTurnedIt) {
    Begin(rides::gunCar, "GunCar");
    Board();
    Hold(Key::W);
    Hold(Key::D);
    RunFor(0.9f); // a third of a turn and more
    Release(Key::D);
    Release(Key::W);
    RunFor(1);
    Press(Key::E);
    ExpectOnFoot();
    const Vec3 facing = ride->object.Forward();
    // A dot product of 0.5 is an angle of 60 degrees. Without a turn at least that large, the 0.99
    // below, about 8 degrees, could also be met by a joiner who sees the car as it was first
    // placed.
    ASSERT_LT(Dot(facing, Vec3::forward), 0.5f) << "the car has hardly turned";
    const Vec3 turret = ride.As<Car>()->turret->object.Position();
    JoinLate();
    for (const int machine : Machines()) {
        const auto [forward, gunner] = On(
            machine, [this] { return std::pair(ride->object.Forward(), ride.As<Car>()->turret->object.Position()); });
        EXPECT_GT(Dot(forward, facing), 0.99f) << "machine " << machine;
        EXPECT_TRUE(IsNear(gunner, turret, 0.2f)) << "machine " << machine;
    }
}

TEST_F(RidesTest, ARiddenCarIsSeenWhereItsDriverHasItThoughSomethingStandsThereOnAnotherMachine) {
    // A creature, say, that each machine moves by its own stream, and that stands in the car on one machine alone.
    Begin(rides::gunCar, "GunCar", [](Scene& scene) {
        scene.Place(Template("Block",
                             [](SceneObject& built) {
                                 // Kinematic, so that the block pushes the car and is not pushed
                                 // away itself.
                                 built.Add<RigidBody>().SetKinematic(true);
                                 built.Add<BoxCollider>(Vec3{2, 6, 2});
                             }),
                    {60, 3, 60});
    });
    Board();
    RunFor(1);
    // Moves the block into the car on machine 1 alone. If collisions there counted for more than
    // the driver's stream, the car would be seen pushed aside on that machine.
    On(1, [this] { World::FindNamed("Block")->SetPosition(ride->object.Position() + ride->object.Right()); });
    RunFor(2);
    const auto seen = [this] { return ride->object.Position(); };
    EXPECT_LT(Distance(On(1, seen).Flat(), seen().Flat()), 0.3f);
}

TEST_F(RidesTest, ACarWhoseDriverIsLostStandsInOnePlaceOnEveryMachine) {
    Begin(rides::car, "Car");
    const int late = JoinLate();
    On(1, [this] { Board(); });
    On(1, [this] { Hold(Key::W); });
    RunFor(1);
    On(1, [this] { Release(Key::W); });
    RunFor(0.5f);
    // The last of the stream has not reached the late machine when the driver's line goes.
    On(late, [this] {
        // With the stream switched off, the shift of 2 units cannot be undone by a late update.
        // The machines can only agree to within 0.3 if the car is put in one place when the
        // driver's loss is handled.
        ride->object.Get<RigidbodyMovementSync>()->SetEnabled(false);
        ride->object.Move(Vec3::right * 2);
    });
    PullPlug(1);
    AwaitAll([this] { return !ride->myBixel; }, "the empty seat", 40);
    RunFor(1);
    const auto place = [this] { return ride->object.Position(); };
    EXPECT_LT(Distance(On(late, place), place()), 0.3f);
}

TEST_F(RidesTest, AWreckComesBackThoughItsOwnerIsLostWhileItsTimeRunsOut) {
    Begin(rides::tank, "Tank");
    On(1, [this] { Board(); });
    ExpectRiderEverywhere(IdOf(1));
    Wreck();
    AwaitAll([this] { return ride->destroyed; }, "the wreck");
    PullPlug(1);
    // The limit covers both the time until the loss is noticed and the respawn, which must now
    // come about without the machine that had the driver.
    EXPECT_TRUE(RunUntil([this] { return !ride->destroyed; }, 40));
}

TEST_F(RidesTest, AShieldSnuffsAnEnemysBombBeforeItGoesOff) {
    Begin(rides::tank, "Tank");
    Board();
    Press(Key::LeftShift);
    const Template bomb("Bomb", [](SceneObject& root) {
        AddDamage<StelfBomb>(root, 0, 1).explosion = AddBurst(root.AddChild("Burst"), 1, 1, effects::Puff());
    });
    // Launches a bomb inside the tank and tells whether its burst is switched on within 2.1
    // seconds. The reference turns false when the burst is gone, so a snuffed bomb counts as one
    // that did not go off.
    const auto goesOff = [&](int team) {
        const Ref burst = TriggerBixel::Launch(bomb, team, Health::environment, false, ride->object.Position(), {})
                              .object.Get<StelfBomb>()
                              ->explosion;
        return RunUntil([&] { return burst && burst->IsEnabled(); }, 2.1f);
    };
    // The enemy's bomb uses up the full 2.1 seconds, which leaves nearly 2 of the shield's 4, so
    // the bomb of the player's own team is launched with the shield still up and must be let
    // through.
    EXPECT_FALSE(goesOff(1 - Human()->team));
    EXPECT_TRUE(goesOff(Human()->team));
}

TEST_F(RidesTest, ABuffRunsOutInsideARideThatHidesItsRider) {
    Begin(rides::helicopter, "Helicopter");
    Bixel& me = *Human().As<Bixel>();
    // The zone is created 500 units up, out of everyone's way, so that the buff comes from the
    // direct call alone.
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
    // The first press jumps from the ground and the second in the air; the third is refused.
    // Presses are 0.2 seconds apart, so that the squirrel has not landed in between.
    for (const bool rises : {true, true, false}) {
        const float before = ride->rb->Velocity().y;
        Press(Key::Space);
        EXPECT_EQ(ride->rb->Velocity().y > before + 1, rises);
        RunFor(0.2f);
    }
}

TEST_F(RidesTest, APlaneRefusesToBeLeftAtFirstFlipsAndStaysInItsAirspace) {
    Begin(rides::fighter, "Fighter");
    // The plane sets out at z -110 and flies towards this edge, where it must be held after 4
    // seconds. The backward loop then has to bring it below 5.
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
    // Dash and exit follow the last punch at once, so both actions are cut short. Each must still
    // undo what it changed: the fist returns to its normal scale and the movement is switched off.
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
        // On machine 1 the reference now means the turret, while here it still means the car, so
        // Board there takes the gun, and Wreck here hits the car that carries it.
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
    // The camera goes with the car while the driver's body stays where he boarded. After the blast
    // it has to be back near him, without E being pressed.
    EXPECT_GT(Distance(Human()->CameraPosition(), driver), 35);
    EXPECT_TRUE(Lands({Button::Primary, Vec3{0, 1, 8}}));
    ExpectOnFoot();
    EXPECT_LT(Distance(Human()->CameraPosition(), driver), 16);
}

TEST_F(RidesTest, TheRemoteControlCarsDriverIsSeenWhereHeStands) {
    Begin(rides::remoteControlCar, "RemoteControlCar");
    Board();
    // As a joiner or a Bixel just spawned would be: not yet seen where he boarded.
    const Vec3 driver = ride->object.Position() + Vec3{20, 0, -10};
    Stand(*Human(), driver);
    RunFor(2);
    const int id = IdOf(0);
    // Looked up by id on each machine, because the driver is a separate object on each of them.
    const auto seen = [id] { return NetworkView::Find<Character>(id)->object.Position(); };
    for (const int machine : Machines())
        EXPECT_LT(Distance(On(machine, seen).Flat(), driver.Flat()), 1) << "machine " << machine;
}

} // namespace
} // namespace tolvenar
