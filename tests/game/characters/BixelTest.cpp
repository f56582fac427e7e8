#include "content/world/Zones.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/modes/GameMode.h"
#include "game/screens/hud/BuffIcons.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct BixelTest : PlayTest {
    static int Property(const char* key) { return Network::LocalPlayer().GetInt(key); }
    static void Hit(Bixel& bixel, int amount) { bixel.SendHit(amount, {}, {}, Health::noAttacker); }
    static void AddZone(const Template& zone, Vec3 position) {
        zone.Create(position).Get<NetworkView>()->SetId(Network::AllocateRoomViewId());
    }
};

TEST_F(BixelTest, AKillIsBookedEverywhereAndTheBotComesBack) {
    const Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    const Ref<Character> enemy = Bot(0);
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
    RunFor(4.8f);
    EXPECT_FALSE(Bot(0));
    RunFor(0.4f);
    EXPECT_EQ(Bot(0), enemy) << "the body is reused";
    EXPECT_EQ(enemy->health, enemy->maxHealth);
}

TEST_F(BixelTest, ADeadBixelsPlayerSeesNoHealthLeftUntilTheNextLife) {
    Bixel& me = PlayBixel(0, ModeId::BixelBattle);
    const std::string none = fmt::format("0/{}", me.maxHealth), full = fmt::format("{0}/{0}", me.maxHealth);
    Hit(me, me.health + 7); // more than is left
    ASSERT_TRUE(RunUntil([&] { return me.dead; }));
    EXPECT_EQ(Menu().myHealthText->text, none);

    Manager().RespawnCharacter();
    RunFor(1);
    ASSERT_FALSE(me.dead);
    EXPECT_EQ(Menu().myHealthText->text, full);
    Hit(me, 3);
    RunFor(0.2f);
    me.netView->Call("DieByEaten", To::All, me.ViewId()); // swallowed whole, hit points and all
    ASSERT_TRUE(RunUntil([&] { return me.dead; }));
    EXPECT_EQ(Menu().myHealthText->text, none);
}

TEST_F(BixelTest, TheBurstHurtsOnceAndOnlyNearbyAndTheDashGoesWhereTheKeysPoint) {
    Bixel& me = PlayBixel(0, ModeId::FreeForAll, 2);
    Stand(*Bot(0), {0, 0, 8});
    Stand(*Bot(1), {0, 0, -20});
    Press(MouseButton::Right);
    RunFor(1);
    EXPECT_EQ(Bot(0)->health, Bot(0)->maxHealth - 8);
    EXPECT_EQ(Bot(1)->health, Bot(1)->maxHealth);
    EXPECT_EQ(me.health, me.maxHealth);

    Hold(Key::A);
    RunFrames(3);
    Press(Key::LeftShift);
    RunFrames(3);
    EXPECT_NEAR(me.rb->Velocity().x, -me.rbMove->speed - 50, 1);
}

TEST_F(BixelTest, IceAbsorbsOneWholeHitAndEveryBuffRunsOutOnBotsToo) {
    Bixel& me = PlayBixel();
    Bixel& bot = *Bot(0).As<Bixel>();
    AddZone(FreezerZoneOf({8, 8, 8}), {0, 0, 15});
    AddZone(FireZoneOf({8, 8, 8}), {0, 0, 30});
    ASSERT_TRUE(WalkTo({0, 0, 45}));
    for (const int z : {15, 30, 60}) {
        Stand(bot, {0, 0, z});
        RunFrames(3);
    }
    EXPECT_EQ(Menu().buffIcons->activeBuffs.Count(), 2);
    EXPECT_FALSE(me.canBeEaten || bot.canBeEaten);

    Hit(me, 15);
    EXPECT_EQ(me.health, me.maxHealth);
    Hit(me, 2);
    EXPECT_EQ(me.health, me.maxHealth - 2);

    RunFor(31);
    EXPECT_TRUE(me.canBeEaten && bot.canBeEaten);
    EXPECT_FALSE(me.HasBuff(BuffZone::Buff::ice) || bot.HasBuff(BuffZone::Buff::ice));
    EXPECT_EQ(bot.extraHealth, Bixel::noBonus);
    EXPECT_TRUE(Menu().buffIcons->activeBuffs.empty());
}

TEST_F(BixelTest, ABodyComesBackWholeAfterFifteenSeconds) {
    Bixel& me = PlayBixel();
    const float height = me.mainCol->WorldBounds().Size().y;
    me.netView->Call("StartCrawling", To::All);
    me.Slow(16, 0.5f);
    Kill(me);
    me.SetExtraHealth(5, 5);
    EXPECT_EQ(Property("D"), 1);
    RunFor(14.5f);
    EXPECT_TRUE(me.dead);
    RunFor(2.5f);

    ASSERT_EQ(Human(), &me);
    EXPECT_EQ(me.health, me.maxHealth);
    EXPECT_EQ(me.extraHealth, Bixel::noBonus);
    EXPECT_FLOAT_EQ(me.rbMove->GetSpeed(), me.rbMove->speed);
    EXPECT_NEAR(me.mainCol->WorldBounds().Size().y, height, 0.01);
    EXPECT_FLOAT_EQ(Menu().myBixelHealth->Fill(), 1);
    EXPECT_TRUE(WalkTo(me.object.Position() + Vec3{15, 0, 15}));
}

TEST_F(BixelTest, ClimbsTheSofaAndCrawlsBelowIt) {
    OpenBotLobby(ModeId::FreeForAll, 1);
    Lobby().ChangeMap(static_cast<int>(MapId::ChristmasHome));
    StartFromLobby();
    HaltBots();
    Bixel& me = *Human().As<Bixel>();

    Stand(me, {-75, 0, -70});
    ASSERT_TRUE(WalkTo({-75, 0, -46}));
    EXPECT_TRUE(me.crawling);
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return !me.crawling; }));
    Release(Key::S);

    Stand(me, {-88, 0, -64});
    Hold(Key::W);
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
    santasFloor.SetPosition({-300, -7, 0});
    struct Case {
        const char* what;
        Vec3 fallenTo;
        Vec3 backAt; // on the floor, once it has landed
    };
    const Case cases[] = {
        {"through the floor", {50, -30, 50}, {50, 0, 50}},
        {"beside the map", {300, -30, 0}, {10, 0, 10}},
        {"through a floor that only the Santa stands on", {-300, -30, 0}, {10, 0, 10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        me.object.SetPosition(test.fallenTo);
        me.rb->SetVelocity({0, -200, 0});
        RunFor(3);
        EXPECT_LT(Distance(me.object.Position().Flat(), test.backAt.Flat()), 1);
        EXPECT_NEAR(me.object.Position().y, test.backAt.y, 2.5f);
        Stand(me, {10, 0, 10});
        RunFor(1);
    }
}

} // namespace
} // namespace tolvenar
