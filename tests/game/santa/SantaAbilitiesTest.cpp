/*
 * Plays one ability per test case with machine 1's input and returns what the host measured as
 * figures, which the test compares with their expected values. The fixture's santa and bixel are
 * the host's copies, so a plain read is the host's view, while On(1, ...) steers or asks the
 * owner's side. Each method sends its input, lets frames run and reads in the order in which the
 * effects arrive, so moving a wait changes what the later reads mean. The test ends by checking
 * that the machines agree.
 */
#include "SantaOnline.h"
#include "game/items/triggers/TimedTriggers.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/kit/SantaBullet.h"
#include "game/santa/variants/Bunny.h"
#include "game/santa/variants/Cupid.h"
#include "game/santa/variants/Rudolph.h"
#include "game/santa/variants/RudolphGravityLaserBomb.h"
#include "game/santa/variants/Stelf.h"
#include "game/world/hazards/GravityPull.h"

namespace tolvenar {
namespace {

/// One thing that the host saw of an ability, beside what it should be.
struct Figure {
    std::string what;
    // A tolerance of 0 demands the exact value, which suits whole damage, counts and the yes-or-no
    // figures written as 1 or 0.
    float seen, expected, tolerance;
};
using Figures = std::vector<Figure>;

// Declared ahead because the two types need each other: Ability holds a pointer to a method of the
// fixture, and the fixture takes Ability as its parameter.
struct SantaAbilityTest;
struct Ability {
    const char* name;
    int variant;
    Figures (SantaAbilityTest::*play)();
};

/// Each ability is played by machine 1's keys and buttons and watched from the host, who is the Bixel.
struct SantaAbilityTest : SantaOnlineTest, testing::WithParamInterface<Ability> {
    // Has to exceed the damage that a case deals, so that the Bixel still stands when Hurt is
    // read.
    static constexpr int sturdy = 1000;

    /// The host's Bixel can take a beating, on every machine.
    void Toughen() {
        // The id is shared by the machines but the object is not, so each one looks up its own
        // copy.
        const int id = bixel->ViewId();
        OnAll([id] { NetworkView::Find<Bixel>(id)->SetMaxHealth(sturdy); });
    }
    // Needs Toughen first, as it counts down from that health and not from the Bixel's usual one.
    int Hurt() const { return sturdy - bixel->health; }
    /// Seconds until it holds here; more than `limit` when it never does.
    float Until(const std::function<bool()>& holds, float limit = 5) {
        const float start = Time::Now();
        // A miss gives a number well past the expected one, 10 with the default limit, so the
        // figure fails under its own name while the rest are still measured.
        if (!RunUntil(holds, limit)) return 2 * limit;
        return Time::Now() - start;
    }
    /// How fast the Santa goes here, on average over the next `seconds`.
    float SantaSpeed(float seconds) {
        // Takes the straight line between two places and ignores height, so he has to walk without
        // turning for the result to be his real speed.
        const Vec3 from = santa->object.Position();
        RunFor(seconds);
        return (santa->object.Position() - from).Flat().Length() / seconds;
    }
    /// The first one at work on this machine, once there is one.
    template <class T>
    Ref<T> Flying() {
        Ref<T> found;
        // The condition also stores what it finds, so the wait ends with the object of that very
        // frame.
        Await([&] { return static_cast<bool>(found = Enabled<T>()); }, "it to fly", 2);
        return found;
    }
    // Passes over objects that exist but are not live, and gives an empty Ref when none is.
    template <class T>
    static Ref<T> Enabled() {
        for (const auto& each : World::FindAll<T>())
            if (each->IsLive()) return each;
        return {};
    }
    /// How far this machine's copy of a projectile is from the owner's, which flies on its own.
    template <class T>
    float Apart(const T& mine) {
        // The lookup runs inside On so that it searches machine 1's world. The owner's copy must
        // still be live then, which is why the callers ask after only six frames of flight.
        return Distance(mine.object.Position(), On(1, [] { return Enabled<T>()->object.Position(); }));
    }
    /// Puts the host's Bixel that far ahead of the Santa, where the Santa looks.
    void PutBixelAhead(float distance) {
        // The look is flattened before it is normalized, so a Santa who looks up or down still
        // gets the full distance. From the origin, looking along z, a distance of 10 gives {0, 0,
        // 10}, and he then aims at {0, 2, 10}.
        const Vec3 spot = santa->object.Position().Flat() + santa->object.Forward().Flat().Normalized() * distance;
        Stand(*bixel, spot);
        On(1, [this, spot] { AimAt(spot + Vec3::up * 2); });
    }

    Figures StelfUltimate();
    Figures StelfDoubleJump();
    Figures CupidDash();
    Figures BunnyGun();
    Figures BunnyCarrot();
    Figures RudolphBomb();
    Figures RudolphGrab();
};

// Measures his walk first, so that the ultimate's speed can be given as a ratio that holds
// whatever his walking speed is. The Bixel waits 40 units to the side until the swing needs it.
Figures SantaAbilityTest::StelfUltimate() {
    const Stelf& stelf = *santa.As<Stelf>();
    Stand(*bixel, {40, 0, 0});
    On(1, [this] { Hold(Key::W); });
    // Gives the walk time to get going on the host; otherwise the start would pull the average
    // down.
    RunFor(0.3f);
    const float walk = SantaSpeed(0.5f);
    On(1, [this] {
        Release(Key::W);
        Menu().ChangeUltimateBar(100);
        Press(Key::Q);
    });
    // The sprint, the swing and the pauses all run on this clock. They use up roughly 2 seconds,
    // which the limit of 12 in the last wait comes on top of.
    const float begun = Time::Now();
    const float hidesIn = Until([&] { return stelf.invisible && stelf.ult.swordMesh->IsActive(); });
    On(1, [this] { Hold(Key::W); });
    RunFor(0.3f);
    const float sprint = SantaSpeed(0.5f);
    On(1, [this] { Release(Key::W); });
    RunFor(0.3f);

    Toughen();
    PutBixelAhead(10);
    SantaPresses<MouseButton::Left>();
    const float seenIn = Until([&] { return !stelf.invisible; }, 1);
    // Counts from the moment the swing showed him, so 0.35 is how long he stays visible.
    const float hidesAgainIn = Until([&] { return stelf.invisible; }, 1);
    RunFor(0.3f);
    const int cut = Hurt();
    // Only the waiting matters here; the length is taken from begun, as much of the ultimate has
    // already passed.
    Until([&] { return !stelf.ult.active; }, 12);
    const float ends = Time::Now() - begun;
    return {{"seconds until he vanishes", hidesIn, 0, 0.1f},
            {"speed in the ultimate, to his walk", sprint / walk, stelf.ult.speedBoost, 0.05f},
            {"seconds until the swing shows him", seenIn, 0, 0.1f},
            {"seconds until he hides again", hidesAgainIn, 0.35f, 0.1f},
            {"damage of a swing", static_cast<float>(cut), 10, 0},
            {"seconds of the ultimate", ends, stelf.ult.duration, 0.1f},
            {"hidden at its end", stelf.invisible ? 1.f : 0.f, 0, 0}};
}

// Makes a plain jump first, whose height on the owner's machine is the measure for the air jump,
// then a second flight with two more presses. Heights are counted from where he stands at the
// start.
Figures SantaAbilityTest::StelfDoubleJump() {
    struct Heights {
        float owners, here;
        bool ownerMayJumpAgain;
    };
    const Stelf& stelf = *santa.As<Stelf>();
    const float ground = santa->object.Position().y;
    const auto now = [&] {
        // Height and flag come back from one call, so they belong to the same moment on the
        // owner's machine.
        const auto [owners, again] = On(1, [] {
            const Ref<Stelf> his = The<Stelf>();
            return std::pair{his->object.Position().y, his->canDoubleJump};
        });
        return Heights{owners - ground, santa->object.Position().y - ground, again};
    };
    /// Runs until both machines see him land again, and gives the highest that each saw.
    const auto flight = [&] {
        Heights top{0, 0, true};
        for (bool landed = false; !landed; RunFrames(1)) {
            const Heights at = now();
            // The heights are maxima, but the flag is simply the latest one, so that the result
            // tells whether he may jump again on landing.
            top = {std::max(top.owners, at.owners), std::max(top.here, at.here), at.ownerMayJumpAgain};
            // Before the jump has begun both heights are near 0 as well; asking that the owner has
            // been above 1 keeps the loop from ending in its first frame.
            landed = at.owners < 0.1f && at.here < 0.1f && top.owners > 1;
        }
        return top;
    };
    SantaPresses<Key::Space>();
    const Heights jump = flight();
    RunFor(0.5f);

    SantaPresses<Key::Space>();
    RunFor(0.25f);
    SantaPresses<Key::Space>();
    while (now().ownerMayJumpAgain) RunFrames(1);
    // The owner's flag has just gone off, so this is the height at which the air jump took hold.
    // The host's flag is read at once too, since landing sets it again.
    const float pressedAt = now().owners;
    const bool seenHere = !stelf.canDoubleJump;
    Heights doubled{0, 0, false};
    // Climbs until a frame brings the owner no new height; the -1 lets the first pass in. The
    // host's copy may peak later than that, so its height is compared with the next flight's as
    // well.
    for (float previous = -1; doubled.owners > previous; RunFrames(1)) {
        previous = doubled.owners;
        doubled.owners = std::max(doubled.owners, now().owners);
        doubled.here = std::max(doubled.here, now().here);
    }
    // He is just past the top here. If the third press does nothing he only falls, and the rise is
    // cut off at 0.
    const float thirdFrom = now().owners;
    SantaPresses<Key::Space>();
    const Heights third = flight();
    // For the rise of the air jump: if a plain jump reaches 4, and the air jump is pressed at 3
    // and tops out at 7, the figure is (7 - 3) / 4 = 1.
    return {{"the air jump, here", seenHere ? 1.f : 0.f, 1, 0},
            {"height of a jump here, off the owner's", jump.here, jump.owners, 1},
            // It starts afresh wherever it is pressed; without that, one pressed on the way up would soar.
            {"rise of the air jump, to a jump's", (doubled.owners - pressedAt) / jump.owners, 1, 0.05f},
            {"height of the air jump here, off the owner's", std::max(doubled.here, third.here), doubled.owners, 1},
            {"rise of a third jump", std::max(0.f, third.owners - thirdFrom), 0, 0.01f},
            {"may jump twice again", third.ownerMayJumpAgain && stelf.canDoubleJump ? 1.f : 0.f, 1, 0}};
}

Figures SantaAbilityTest::CupidDash() {
    const Cupid& cupid = *santa.As<Cupid>();
    Toughen();
    // Stands beside his path along z and not on it, so that the bump counts while the dash can
    // still be checked for its full length and for going straight.
    Stand(*bixel, {5.5f, 0, 12});
    RunFor(0.3f);
    const Vec3 from = santa->object.Position();
    SantaPresses<Key::LeftShift>();
    float dashing = 0; // seconds of going faster than half the dash
    for (float time = 0; time < 1; time += frameLength) {
        const Vec3 before = santa->object.Position();
        RunFrames(1);
        // Works on the distance of a single frame: at a dash speed of 60 and 60 frames a second, a
        // frame counts when he moved more than 0.5 units. The loop runs the whole second, so he is
        // measured where the dash has left him.
        if ((santa->object.Position() - before).Flat().Length() > cupid.dashSpeed / 2 * frameLength)
            dashing += frameLength;
    }
    const float length = cupid.dashSpeed * cupid.dashTime;
    return {{"seconds of the dash", dashing, cupid.dashTime, 3 * frameLength},
            {"length of the dash", (santa->object.Position() - from).z, length, 1},
            {"sideways in the dash", std::abs((santa->object.Position() - from).x), 0, 0.1f},
            {"damage of the bump", static_cast<float>(Hurt()), 2, 0}};
}

Figures SantaAbilityTest::BunnyGun() {
    const Gun& gun = *santa->myGun;
    Toughen();
    std::vector<std::pair<float, int>> hits; // when, and how hard
    On(1, [this] { Hold(MouseButton::Left); });
    const float end = Time::Now() + 7;
    // Turns each drop in health into one entry. Updating hurt in every pass makes an entry hold
    // the damage of its own frame only.
    for (int hurt = Hurt(); Time::Now() < end; RunFrames(1)) {
        if (Hurt() != hurt) hits.emplace_back(Time::Now(), Hurt() - hurt);
        hurt = Hurt();
    }
    On(1, [this] { Release(MouseButton::Left); });
    // Counts hits up to the first gap of a second or more, which is the reload. Hits at 1.0, 1.2,
    // 1.4 and 3.4 have gaps of 0.2, 0.2 and 2.0, so clip ends at 3 and hits[3] is the first of the
    // next clip.
    size_t clip = 1;
    while (clip < hits.size() && hits[clip].first - hits[clip - 1].first < 1) ++clip;
    if (clip >= hits.size()) return {{"hits before a pause", static_cast<float>(hits.size()), 0, 0}};
    // Here clip is at least 1 and below the number of hits, so hits[1] and hits[clip] both exist.
    return {
        {"damage of a shot", static_cast<float>(hits[0].second), static_cast<float>(gun.damage), 0},
        // The input is read before the cooldown's routine runs, which takes one more frame.
        {"seconds between shots", hits[1].first - hits[0].first, santa->cooldownTimes[Santa::LEFT], 2 * frameLength},
        {"shots in a clip", static_cast<float>(clip), static_cast<float>(gun.clipSize), 0},
        {"seconds of a reload", hits[clip].first - hits[clip - 1].first, gun.reloadTime, 0.1f}};
}

Figures SantaAbilityTest::BunnyCarrot() {
    Toughen();
    SantaPresses<MouseButton::Right>();
    const SantaBullet& carrot = *Flying<SantaBullet>();
    // This is where the host first sees it live, perhaps after a frame of flight, hence the
    // tolerance of one frame's travel.
    const Vec3 start = carrot.object.Position();
    const float fromMuzzle = Distance(start, santa.As<Bunny>()->shootPos->Position());
    RunFrames(6);
    // Six frames at 60 a second are 0.1 seconds, so 3 units of flight would give a speed of 30. It
    // has to be read before the carrot reaches the Bixel.
    const float speed = Distance(carrot.object.Position(), start) / (6 * frameLength);
    const float apart = Apart(carrot);
    RunFor(1);
    return {{"carrot's start off the muzzle", fromMuzzle, 0, carrot.speed * frameLength},
            {"carrot's speed", speed, carrot.speed, 1},
            {"carrot off the owner's", apart, 0, 1},
            {"damage of a carrot and its burst", static_cast<float>(Hurt()), 2 + 5, 0}};
}

// Follows a chain: the bomb flies, a globe with a GravityPull appears, and later its
// PullCenterTrigger goes live and draws the Bixel in.
Figures SantaAbilityTest::RudolphBomb() {
    Toughen();
    SantaPresses<Key::LeftShift>();
    const RudolphGravityLaserBomb& bomb = *Flying<RudolphGravityLaserBomb>();
    const Vec3 start = bomb.object.Position();
    RunFrames(6);
    const float speed = Distance(bomb.object.Position(), start) / (6 * frameLength);
    const float apart = Apart(bomb);
    // Flying returns as soon as the globe is there, so the next wait counts from its appearance.
    // The position is copied because the Bixel is compared with it a second later.
    const Vec3 globe = Flying<GravityPull>()->object.Position();
    const float pullsIn = Until([] { return static_cast<bool>(Enabled<PullCenterTrigger>()); }, 1);
    RunFor(1);
    return {{"bomb's speed", speed, bomb.speed, 1},
            {"bomb off the owner's", apart, 0, 1},
            {"seconds from the globe to its pull", pullsIn, 0.5f, 2 * frameLength},
            {"damage of the bomb, its globe and the pull", static_cast<float>(Hurt()), 2 + 3 + 2, 0},
            {"Bixel off the globe's middle", (bixel->object.Position() - globe).Flat().Length(), 0, 1}};
}

Figures SantaAbilityTest::RudolphGrab() {
    const Rudolph& rudolph = *santa.As<Rudolph>();
    // Hurt by 30 first, he has room for the 10 that the meal gives back.
    santa->SendHit(30, {}, {}, Health::noAttacker);
    RunFor(0.2f);
    const int hurtSanta = santa->health;
    On(1, [this] {
        // Holds until his own machine shows the lock-on, lets go, and catches with a second press;
        // one long hold would not play the same input.
        Hold(MouseButton::Right);
        Await([] { return The<Rudolph>()->casting; }, "the lock-on");
        Release(MouseButton::Right);
        RunFor(0.55f);
        Press(MouseButton::Right);
    });
    Await([&] { return bixel->beingEaten; }, "the catch", 1);
    // Parent and grip are read right after the catch, while the Bixel is still held and before its
    // death half a second later.
    const bool held = bixel->object.Parent() == rudolph.rightHand;
    const float off = Distance(bixel->object.LocalPosition(), rudolph.gripPosition);
    const float dies = Until([&] { return bixel->dead; }, 2);
    RunFor(0.3f);
    return {{"held in his right hand", held ? 1.f : 0.f, 1, 0},
            {"off the grip", off, 0, 0.01f},
            {"seconds until it dies", dies, 0.5f, 0.05f},
            {"his health back", static_cast<float>(santa->health - hurtSanta), 10, 0},
            {"hunger", rudolph.hungerLevel, 10, 0}};
}

TEST_P(SantaAbilityTest, TheOtherMachineSeesItsFigures) {
    Begin(GetParam().variant);
    // EXPECT_NEAR does not stop the test, so one run reports every figure that is off.
    for (const Figure& figure : (this->*GetParam().play)())
        EXPECT_NEAR(figure.seen, figure.expected, figure.tolerance) << figure.what;
    ExpectAgreement();
}

// The number must pick the variant whose class the method casts santa to: 1 for Rudolph, 2 for
// Stelf, 3 for Cupid and 4 for Bunny. The name becomes part of the test's name, so it has to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Abilities, SantaAbilityTest,
                         testing::Values(Ability{"StelfUltimate", 2, &SantaAbilityTest::StelfUltimate},
                                         Ability{"StelfDoubleJump", 2, &SantaAbilityTest::StelfDoubleJump},
                                         Ability{"CupidDash", 3, &SantaAbilityTest::CupidDash},
                                         Ability{"BunnyGun", 4, &SantaAbilityTest::BunnyGun},
                                         Ability{"BunnyCarrot", 4, &SantaAbilityTest::BunnyCarrot},
                                         Ability{"RudolphBomb", 1, &SantaAbilityTest::RudolphBomb},
                                         Ability{"RudolphGrab", 1, &SantaAbilityTest::RudolphGrab}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvenar
