/*
 * Plays matches on one machine and checks what befalls a Bixel: kills and respawns, the camera,
 * buffs, bonus health, cooldowns, ledges, and the return of what falls out of the map. A test puts
 * the bodies in place with Stand, acts through keys, hits or network calls, lets the game run and
 * then reads the result from the character, the menu or the mode. Run times are chosen to fall
 * just before or just after a limit, so changing a delay in the game means going through them too.
 */
#include "content/world/Zones.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/characters/movement/DenyFloorFall.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Effect.h"
#include "game/match/input/MouseLook.h"
#include "game/match/modes/GameMode.h"
#include "game/screens/hud/BuffIcons.h"
#include "net/client/NetworkView.h"
#include "support/Blocks.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct BixelTest : PlayTest {
    static int Property(const char* key) { return Network::LocalPlayer().GetInt(key); }
    // A hit that belongs to nobody, for tests in which the attacker does not matter.
    static void Hit(Bixel& bixel, int amount) { bixel.SendHit(amount, {}, {}, Health::noAttacker); }
    static SceneObject& AddZone(const Template& zone, Vec3 position) {
        SceneObject& placed = zone.Create(position);
        // The zone is put in by hand while the match runs, so it has to be given its room view id
        // here.
        placed.Get<NetworkView>()->SetId(Network::AllocateRoomViewId());
        return placed;
    }
};

TEST_F(BixelTest, AKillIsBookedEverywhereAndTheBotComesBack) {
    const Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    const Ref<Character> enemy = Bot(0);
    // Noted before the kill, which has to take exactly one from it.
    const int lives = Mode().teams[1].lives;
    Stand(*enemy, {10, 0, 40});
    AimAt(enemy->object.Position());
    Hold(MouseButton::Left);
    ASSERT_TRUE(RunUntil([&] { return enemy->dead; }));
    Release(MouseButton::Left);

    EXPECT_EQ(Property("K"), 1);
    EXPECT_EQ(Property("S"), 100);
    EXPECT_EQ(Manager().FindBot(0)->deaths, 1);
    EXPECT_EQ(Mode().teams[me.team].teamKills, 1);
    EXPECT_EQ(Mode().teams[1].lives, lives - 1);
    EXPECT_TRUE(Shows("You have "));
    // The two waits close in on the respawn: 4.8 seconds after the checks the seat is still empty,
    // at 5.2 it is filled again.
    RunFor(4.8f);
    EXPECT_FALSE(Bot(0));
    RunFor(0.4f);
    EXPECT_EQ(Bot(0), enemy) << "the body is reused";
    EXPECT_EQ(enemy->health, enemy->maxHealth);
}

TEST_F(BixelTest, TheDeathCameraRisesOverTheBodyButStaysBeneathWhatIsOverIt) {
    Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    constexpr float tableHeight = 7;
    const Vec3 underTable{20, 0, 20};
    // The slab is 1 thick and centred half a unit above tableHeight, so its underside is at 7. The
    // camera must then stay below 6.5.
    blocks::Box(underTable + Vec3::up * (tableHeight + 0.5f), {14, 1, 14});
    const struct {
        Vec3 spot;
        float lowest, highest; // of the camera, above the ground
    } cases[] = {{{-20, 0, 20}, 15, 18}, {underTable, 4, tableHeight - 0.5f}};
    for (const auto& [spot, lowest, highest] : cases) {
        SCOPED_TRACE(highest);
        Stand(me, spot);
        RunFor(0.3f);
        Kill(me);
        RunFor(8.6f);
        EXPECT_GT(me.cam->object.Position().y, lowest) << "it looks down from on high";
        EXPECT_LT(me.cam->object.Position().y, highest);
        // Brought back at once, so that the second case starts with a living Bixel and a camera
        // that follows it again.
        Manager().RespawnCharacter();
        RunFor(1);
    }
}

/// A wall along the z axis whose face is at x = -2, and how near the camera comes to it.
struct WallBeside {
    BoxCollider& wall = blocks::Box({-4, 10, 20}, {4, 20, 80});

    // The camera heeds the layer CamZoom, so the wall is put there.
    WallBeside() { wall.object.SetLayer(layers::CamZoom); }
    float Gap(const Bixel& bixel) const {
        const Vec3 camera = bixel.cam->object.Position();
        return Distance(camera, wall.WorldBounds().Nearest(camera));
    }
};

TEST_F(BixelTest, TheCameraKeepsClearOfAWallBesideOrBehindIt) {
    Bixel& me = PlayBixel();
    const WallBeside beside;
    Stand(me, {0, 0, 20});
    // At 10 degrees the view runs almost along the wall, which is then beside the camera. At 90
    // the wall is right behind it.
    for (const float turn : {10.f, 30.f, 90.f}) { // from along the wall, so that the camera swings towards it
        SCOPED_TRACE(turn);
        AimAt(me.CameraPosition() + Quat::Yaw(turn) * Vec3::forward * 40);
        RunFor(1);
        EXPECT_GT(beside.Gap(me), 1.4f);
    }
}

TEST_F(BixelTest, AimWithTheCameraPulledInByAWallBehindFindsWhatStandsCloseInFront) {
    Bixel& me = PlayBixel();
    Stand(me, {0, 0, 20});
    AimAt(me.CameraPosition() + Vec3::forward * 40);
    blocks::Box({0, 10, 18}, {20, 20, 1}).object.SetLayer(layers::CamZoom); // close behind the Bixel
    const BoxCollider& inFront = blocks::Box({0, 5, 22}, {6, 10, 1});
    RunFor(1);
    // If the camera were not at least 1 nearer than its usual place, the aim below would pass
    // without testing the case.
    ASSERT_LT(me.cam->object.LocalPosition().Length(), me.mouseL->camStartPosition.Length() - 1) << "pulled in";
    // The box in front is 1 thick around z = 22, so the near face, where the aim must land, is at
    // 21.5.
    EXPECT_NEAR(me.GetHitPoint().z, inFront.WorldBounds().min.z, 0.1f);
}

TEST_F(BixelTest, TheDeathViewStaysClearOfWhatStandsBesideTheBody) {
    Bixel& me = PlayBixel();
    const WallBeside beside;
    Stand(me, {-0.5f, 0, 20}); // touching the wall
    AimAt(me.CameraPosition() + Quat::Yaw(30) * Vec3::forward * 40);
    RunFor(1);
    Kill(me);
    // The smallest gap during the whole flight. A look at the end alone would miss a camera that
    // brushed the wall on its way.
    float nearest = beside.Gap(me);
    (void)RunUntil(
        [&] {
            nearest = std::min(nearest, beside.Gap(me));
            // Keeps RunUntil sampling for the full 8.6 seconds.
            return false;
        },
        8.6f);
    EXPECT_GT(nearest, 1.4f);
    EXPECT_GT(beside.Gap(me), 2.4f) << "where it ends";
    EXPECT_GT(me.cam->object.Position().y, 12) << "it still looks down from on high";
}

TEST_F(BixelTest, ADeadBixelsPlayerSeesNoHealthLeftUntilTheNextLife) {
    Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    const std::string none = fmt::format("0/{}", me.maxHealth), full = fmt::format("{0}/{0}", me.maxHealth);
    // Health would come to -7 here, but the text must stop at 0.
    Hit(me, me.health + 7); // more than is left
    ASSERT_TRUE(RunUntil([&] { return me.dead; }));
    EXPECT_EQ(Menu().myHealthText->text, none);

    Manager().RespawnCharacter();
    RunFor(1);
    ASSERT_FALSE(me.dead);
    EXPECT_EQ(Menu().myHealthText->text, full);
    // Takes the text off full health, and leaves points that being eaten does not use up hit by
    // hit. The text must still drop to 0.
    Hit(me, 3);
    RunFor(0.2f);
    me.netView->Call("DieByEaten", To::All, me.ViewId()); // swallowed whole, hit points and all
    ASSERT_TRUE(RunUntil([&] { return me.dead; }));
    EXPECT_EQ(Menu().myHealthText->text, none);
}

TEST_F(BixelTest, APlayerEatenWhenItsTeamHasNoLivesLeftGetsThePointerBack) {
    Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    RunFor(0.5f);
    // The pointer must be locked beforehand, or finding it free at the end would prove nothing.
    ASSERT_TRUE(Cursor::Locked());
    // The team is out of lives but the match has not ended, which is the case in which nobody
    // comes back.
    Mode().teams[me.team].lives = 0;
    me.netView->Call("DieByEaten", To::All, Bot(0)->ViewId());
    RunFor(0.5f);
    // The end screen could free the pointer by itself, so it must not be what the last check sees.
    ASSERT_FALSE(Manager().inEndGameScreen);
    EXPECT_TRUE(me.disableDead);
    EXPECT_FALSE(me.dead) << "there was no life to lose";
    EXPECT_FALSE(Cursor::Locked());
}

TEST_F(BixelTest, TheBurstHurtsOnceAndOnlyNearbyAndTheDashGoesWhereTheKeysPoint) {
    Bixel& me = PlayBixel(0, ModeId::FreeForAll, 2);
    // One bot stands 8 away, inside the burst, the other 20 away, outside it.
    Stand(*Bot(0), {0, 0, 8});
    Stand(*Bot(1), {0, 0, -20});
    Press(MouseButton::Right);
    RunFor(1);
    // After a whole second the loss is still exactly 8, so the burst struck once.
    EXPECT_EQ(Bot(0)->health, Bot(0)->maxHealth - 8);
    EXPECT_EQ(Bot(1)->health, Bot(1)->maxHealth);
    EXPECT_EQ(me.health, me.maxHealth);

    Hold(Key::A);
    RunFrames(3);
    Press(Key::LeftShift);
    RunFrames(3);
    // Looking along z, A points to -x. The dash adds 50 to the walk: with a speed of 10, x would
    // be about -60.
    EXPECT_NEAR(me.rb->Velocity().x, -me.rbMove->speed - 50, 1);
}

TEST_F(BixelTest, IceAbsorbsOneWholeHitAndEveryBuffRunsOutOnBotsToo) {
    Bixel& me = PlayBixel();
    Bixel& bot = *Bot(0).As<Bixel>();
    AddZone(FreezerZoneOf({8, 8, 8}), {0, 0, 15});
    AddZone(FireZoneOf({8, 8, 8}), {0, 0, 30});
    ASSERT_TRUE(WalkTo({0, 0, 45}));
    // The bot is stood in the ice, in the fire and then clear of both, a few frames each, enough
    // for a zone to take hold.
    for (const int z : {15, 30, 60}) {
        Stand(bot, {0, 0, z});
        RunFrames(3);
    }
    EXPECT_EQ(Menu().buffIcons->activeBuffs.Count(), 2);
    EXPECT_FALSE(me.canBeEaten || bot.canBeEaten);

    // The ice takes this hit whole, although it is a large one, and is spent with it. The hit of 2
    // that follows goes through to health.
    Hit(me, 15);
    EXPECT_EQ(me.health, me.maxHealth);
    Hit(me, 2);
    EXPECT_EQ(me.health, me.maxHealth - 2);

    // Longer than the buffs last, so they must have ended on the player and the bot alike, icons
    // included.
    RunFor(31);
    EXPECT_TRUE(me.canBeEaten && bot.canBeEaten);
    EXPECT_FALSE(me.HasBuff(BuffZone::Buff::ice) || bot.HasBuff(BuffZone::Buff::ice));
    EXPECT_EQ(bot.extraHealth, Bixel::noBonus);
    EXPECT_TRUE(Menu().buffIcons->activeBuffs.empty());
}

TEST_F(BixelTest, AFreezeZoneStartsOnlyTheIconOfAnIceShieldAgain) {
    Bixel& me = PlayBixel();
    AddZone(FreezerZoneOf({8, 8, 8}), {0, 0, 15});
    AddZone(FreezerZoneOf({8, 8, 8}), {0, 0, 40}).Get<BuffZone>()->triggerable = false; // only the freeze zone
    ASSERT_TRUE(WalkTo({0, 0, 25}));
    RunFor(10);
    const Effect& coat = *me.object.GetInChildren<Effect>();
    const BuffIcons::BuffIcon& icon = Menu().buffIcons->Icon(BuffIcons::BUFFICONS::iceShield);
    // The time left before the second zone. The shield must go on counting down from it, while the
    // icon jumps back to the full lifeTime.
    const float left = coat.TimeLeft();
    EXPECT_NEAR(icon.curTime, left, 0.05f);
    ASSERT_TRUE(WalkTo({0, 0, 40}));
    RunFrames(2);
    EXPECT_NEAR(icon.curTime, coat.lifeTime, 0.5f) << "the icon starts again, and keeps to it";
    EXPECT_LT(coat.TimeLeft(), left) << "the shield itself does not";
}

TEST_F(BixelTest, ABodyComesBackWholeAfterFifteenSeconds) {
    Bixel& me = PlayBixel();
    const float height = me.mainCol->WorldBounds().Size().y;
    me.netView->Call("StartCrawling", To::All);
    // At 16 seconds the slowing outlasts the 15 of being dead, so it runs out during the next life
    // and must not spoil the speed there.
    me.Slow(16, 0.5f);
    Kill(me);
    // Given after death, so that a bonus on the body itself has to be cleared by the return.
    me.SetExtraHealth(5, 5);
    EXPECT_EQ(Property("D"), 1);
    // After 14.5 seconds it is still dead, after 17 it must be back.
    RunFor(14.5f);
    EXPECT_TRUE(me.dead);
    RunFor(2.5f);

    // The same object as before, so anything that was not reset would still cling to it.
    ASSERT_EQ(Human(), &me);
    EXPECT_EQ(me.health, me.maxHealth);
    EXPECT_EQ(me.extraHealth, Bixel::noBonus);
    EXPECT_FLOAT_EQ(me.rbMove->GetSpeed(), me.rbMove->speed);
    EXPECT_NEAR(me.mainCol->WorldBounds().Size().y, height, 0.01);
    EXPECT_FLOAT_EQ(Menu().myBixelHealth->Fill(), 1);
    EXPECT_TRUE(WalkTo(me.object.Position() + Vec3{15, 0, 15}));
}

TEST_F(BixelTest, ABonusTakesWholeHitsDownToAndAtZeroAndHealsStopAtFull) {
    Bixel& me = PlayBixel();
    me.SetExtraHealth(5, 5);
    const struct {
        // The rows build on each other. healthLost is the total missing from full health after the
        // row, not what that one hit took, and a bonus below zero is one that is spent.
        int amount, healthLost, bonus;
    } hits[] = {
        {5, 0, 0},   // all that was left of it
        {3, 0, -3},  // a bonus of nothing still takes a whole hit
        {4, 4, -3},  // then it is spent
        {-2, 2, -3}, // a heal goes past it
        {-9, 0, -3}, // and stops at full health
    };
    for (const auto& [amount, healthLost, bonus] : hits) {
        Hit(me, amount);
        EXPECT_EQ(me.maxHealth - me.health, healthLost) << amount;
        EXPECT_EQ(me.extraHealth, bonus) << amount;
    }
    // A spent bonus of -3 must hide the bar just as having none does.
    EXPECT_FALSE(Menu().myBonusHealth->IsEnabled());
}

/// A slot is dimmed while it cools down and fills over the time; once free it is lit. One taken until it is freed stays
/// dim however long it waits, and lights up as soon as something frees it.
TEST_F(BixelTest, ASlotIsDimWhileItCoolsDownAndLitOnceFree) {
    Bixel& me = PlayBixel();
    const Image& slot = *Menu().attackImages[Bixel::SHIFT];
    constexpr float dimmed = 0.3f;
    me.SetCooldown(Bixel::SHIFT, 1);
    EXPECT_FALSE(me.IsFree(Bixel::SHIFT));
    EXPECT_FLOAT_EQ(slot.color.a, dimmed);
    RunFor(0.5f);
    // Halfway through a cooldown of 1 second the slot is half filled, and still not free.
    EXPECT_NEAR(slot.Fill(), 0.5f, 0.05f);
    EXPECT_FALSE(me.IsFree(Bixel::SHIFT));
    RunFor(0.6f);
    EXPECT_TRUE(me.IsFree(Bixel::SHIFT));
    EXPECT_FLOAT_EQ(slot.color.a, 1);

    me.SetCooldown(Bixel::SHIFT, Character::untilFreed);
    // Far longer than the cooldown above, to show that no timer frees a slot taken until it is
    // freed.
    RunFor(5);
    EXPECT_FALSE(me.IsFree(Bixel::SHIFT));
    EXPECT_FLOAT_EQ(slot.color.a, dimmed);
    me.SetUnCooldown(Bixel::SHIFT);
    EXPECT_TRUE(me.IsFree(Bixel::SHIFT));
    EXPECT_FLOAT_EQ(slot.color.a, 1) << "a free slot looks free";
}

TEST_F(BixelTest, APlayerSeesWhatHisHitDidToAnotherBixelEvenWhenSomethingStoppedIt) {
    const Bixel& me = PlayBixel();
    Bixel& other = *Bot(0).As<Bixel>();
    const auto shown = [] { return FloatingText::Showing(); };
    const struct {
        int amount;
        const char* text;
        Color color;
    } hits[] = {
        {3, "3", Color::red},
        {0, "0", Color::red}, // a shield took it all
        {-2, "-2", Color::green},
    };
    for (const auto& [amount, text, color] : hits) {
        FloatingText::Clear();
        other.SendHit(amount, {}, {}, me.ViewId());
        // The list was cleared just before, so one entry means that the hit showed one number and
        // not several.
        ASSERT_EQ(shown().Count(), 1) << amount;
        EXPECT_EQ(shown()[0].text, text);
        EXPECT_EQ(shown()[0].color, color) << amount;
    }
    // One left at no health by an owner lost before he could end it: the machine that takes him over ends him.
    FloatingText::Clear();
    // Health is set directly and the loss is 0, so this ends a Bixel that had nothing left. Unlike
    // the stopped hit above, it must not show a "0".
    other.health = 0;
    other.LoseHealth(0, {}, {}, me.ViewId());
    EXPECT_TRUE(shown().empty());
}

TEST_F(BixelTest, ASideRollOffALedgePushesTheBixelToItsOwnSide) {
    Bixel& me = PlayBixel();
    AimAt(me.object.Position() + Vec3{40, 4, 0}); // facing along x, so that its left is +z
    const Vec3 ledge = me.object.Position() + Vec3::up * 12;
    Press(Key::Space); // grabbed from a leap, as ledges mostly are
    RunFor(0.3f);
    me.netView->Call("StartClimbing", To::All, ledge + Vec3::down * 2.1f, ledge + Vec3::back, ledge + Vec3::forward);
    RunFor(0.5f);
    ASSERT_TRUE(me.climbing);
    // Noted before letting go, so that the push is measured from where it hung.
    const Vec3 hanging = me.object.Position();
    Hold(Key::A);
    Press(Key::Space);
    Release(Key::A); // or it would steer that way in the air
    EXPECT_FALSE(me.climbing || me.disabled);
    RunFor(0.3f);
    const Vec3 flown = me.object.Position() - hanging;
    EXPECT_GT(flown.z, 1) << "to its left";
    // The push goes sideways: along x, the way it was facing, it must hardly move.
    EXPECT_NEAR(flown.x, 0, 0.5f);
}

TEST_F(BixelTest, ABotKillerIsNamedByItsSideOrNotAtAll) {
    PlayBixel(0, ModeId::FreeForAll, 3);
    const std::pair<const char*, const char*> cases[] = {
        {"Bixel", "Bixel bot has "}, {"Santa", "Santa bot has "}, {"Untagged", " has "}};
    for (int round = 0; const auto& [tag, line] : cases) {
        Bot(0)->object.tag = tag;
        // The victims alternate, 1, 2 and 1 again, and Bot(0) gets the blame under its new tag.
        Kill(*Bot(1 + round++ % 2), Bot(0)->ViewId());
        // Only the start of the line is compared. An unknown tag leaves the name out, so that line
        // begins with " has ".
        EXPECT_TRUE(Manager().inGameDebugSmall->text.starts_with(line)) << Manager().inGameDebugSmall->text;
        RunFor(5.5f); // the line has gone, and the victim is back
    }
}

TEST_F(BixelTest, AboardTheShipEveryBixelsDeathIsAPointForSantaWhateverTheModeIsCalled) {
    OpenBotLobby(ModeId::SantaShip, 3);
    StartFromLobby();
    HaltBots();
    // Any name will do that is not the mode's own. If the points hung on the name, none would be
    // given now.
    Mode().name = "Sky Galleon";
    ASSERT_TRUE(Mode().teams[1].IsSanta());
    for (const Ref<Character>& bixel : Manager().LivingCharacters())
        if (bixel->team == 0) Kill(*bixel);
    // Three Bixels fell, none of them to an attacker, and each is still a point for the Santa's
    // team.
    EXPECT_EQ(Mode().teams[1].teamObjectivePoints, 3);
}

TEST_F(BixelTest, ClimbsTheSofaAndCrawlsBelowIt) {
    OpenBotLobby(ModeId::FreeForAll, 1);
    Lobby().ChangeMap(static_cast<int>(MapId::ChristmasHome));
    StartFromLobby();
    HaltBots();
    Bixel& me = *Human().As<Bixel>();

    Stand(me, {-75, 0, -70});
    // This walk leads in below the sofa, where the Bixel has to go down on its own, as no key for
    // it is pressed.
    ASSERT_TRUE(WalkTo({-75, 0, -46}));
    EXPECT_TRUE(me.crawling);
    // Backs out the way it came. It must get up by itself once there is room.
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return !me.crawling; }));
    Release(Key::S);

    Stand(me, {-88, 0, -64});
    Hold(Key::W);
    // With W held it climbs from leap to leap, five at most, and stops leaping once it is above
    // 25.
    for (int leap = 0; leap < 5 && me.object.Position().y < 25; ++leap) {
        Press(Key::Space);
        RunFor(0.6f);
    }
    EXPECT_GT(me.object.Position().y, 25) << "on top of the sofa's back";
}

TEST_F(BixelTest, OneWhoFallsOutOfTheMapIsPutBackWhereItCanStand) {
    Bixel& me = PlayBixel();
    HaltBots();
    Stand(me, {10, 0, 10});
    RunFor(1);
    // Beside the map, a floor that holds up the Santa alone.
    SceneObject& santasFloor = SceneObject::Create("Santa's floor");
    santasFloor.Add<BoxCollider>(Vec3{20, 1, 20});
    santasFloor.SetLayer(layers::HitSantaOnly);
    // The slab is 1 thick, so its top is at -6.5. The third case starts well below it, at -30,
    // where this is the one floor overhead.
    santasFloor.SetPosition({-300, -7, 0});
    struct Case {
        const char* what;
        Vec3 fallenTo;
        Vec3 backAt; // on the floor, once it has landed
    };
    // With a floor overhead the Bixel is put back right there, at (50, 50). Where none can hold
    // it, it returns to where it last stood, at (10, 10).
    const Case cases[] = {
        {"through the floor", {50, -30, 50}, {50, 0, 50}},
        {"beside the map", {300, -30, 0}, {10, 0, 10}},
        {"through a floor that only the Santa stands on", {-300, -30, 0}, {10, 0, 10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        me.object.SetPosition(test.fallenTo);
        // A fast fall, so that the return must also deal with the speed and not just the place.
        me.rb->SetVelocity({0, -200, 0});
        RunFor(3);
        EXPECT_LT(Distance(me.object.Position().Flat(), test.backAt.Flat()), 1);
        EXPECT_NEAR(me.object.Position().y, test.backAt.y, 2.5f);
        // Stands it at the known place again, since the first case leaves it at (50, 50), and the
        // others count on (10, 10) as the last footing.
        Stand(me, {10, 0, 10});
        RunFor(1);
    }
}

TEST_F(BixelTest, WhatFallsBesideTheMapComesBackWhereItLastStoodOrElseCameIntoPlay) {
    PlayBixel();
    HaltBots();
    // As a body that slides off the edge of the world, never standing, from where it came into play.
    SceneObject& crate = SceneObject::Create("Crate");
    // Placed before DenyFloorFall is added, so that this is where the crate comes into play.
    crate.SetPosition({20, 3, 20});
    crate.Add<NetworkView>();
    crate.Add<BoxCollider>(Vec3::one);
    crate.Add<RigidBody>();
    crate.Add<DenyFloorFall>();
    // One frame lets its parts start, but is too short for the crate to drop 3 and land.
    RunFrames(1);
    crate.SetPosition({300, -30, 0});
    RunFor(3);
    // It never stood anywhere, so the place where it came into play is all that it can go back to.
    EXPECT_LT(Distance(crate.Position().Flat(), Vec3{20, 0, 20}), 1) << testing::PrintToString(crate.Position());
    EXPECT_GT(crate.Position().y, -1);

    // Put high in the air beside the map, with its walker still telling of the ground that it stood on.
    Bixel& me = *Human().As<Bixel>();
    Stand(me, {10, 0, 10});
    RunFor(1);
    // From 20 up it is still in the air beside the map. The ground it remembers, at (10, 10), must
    // not be mixed up with where it is now.
    Stand(me, {300, 20, 0});
    RunFor(3);
    EXPECT_LT(Distance(me.object.Position().Flat(), Vec3{10, 0, 10}), 1)
        << testing::PrintToString(me.object.Position());
}

} // namespace
} // namespace tolvenar
