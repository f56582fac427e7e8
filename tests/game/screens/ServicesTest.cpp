/*
 * Checks the services around the game: achievements, profile name, experience, the request for a
 * review, and the text format of cloud saves. Most tests prepare the store or a manager, go
 * through the menus and then read the texts on screen or the stored values. A second launch stands
 * for a restart and separates what is kept from what is only shown. The cloud save is tested
 * alone, without launching the game.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/services/AchievementManager.h"
#include "game/screens/services/GamesService.h"
#include "game/screens/services/PlatformHandler.h"
#include "game/screens/services/PlayerManager.h"
#include "support/MatchTest.h"

namespace tolvenar {
namespace {

using ServicesTest = MatchTest;

TEST_F(ServicesTest, AchievementsAreAnnouncedOnceAndKeptAcrossRestarts) {
    LaunchToTitle();
    const AchievementManager& manager = *AchievementManager::instance;
    for (const char* name : {"ElectricEskimo", "Unicorn", "MagicalMermaid", "Snowy", "MechaMouse", "GhostShip",
                             "Ginger", "BixelWin", "SantaWin"})
        manager.UnlockAchievement(name);
    EXPECT_TRUE(Shows("Achievement earned!"));
    // Long enough for the first announcement to vanish, so the text would show again only for a
    // new one.
    RunFor(5);
    manager.UnlockAchievement("Snowy");
    EXPECT_FALSE(Shows("Achievement earned!"));
    // This is a trophy's id and not an achievement's name, so it unlocks nothing and logs the one
    // error that is expected.
    manager.UnlockAchievement("yeti");
    expectedErrors = 1;

    LaunchToTitle();
    for (const auto& trophy : GamesService::instance->trophies)
        EXPECT_EQ(GamesService::IsEarned(trophy), trophy.id != "yeti") << trophy.id;
}

TEST_F(ServicesTest, ARefusedReportIsLoggedAsAFailure) {
    LaunchToTitle();
    // The name can be found but its id is unknown to the service, so the failure happens in the
    // report and not in the lookup.
    AchievementManager::instance->achievements.Add({"Stray", "unknown"});
    List<Log::Level> logged;
    Log::SetListener([&](Log::Level level, std::string_view) { logged.Add(level); });
    AchievementManager::instance->UnlockAchievement("Stray");
    // Taken off before the check, because the listener refers to a list that dies with this test.
    Log::SetListener({});
    EXPECT_EQ(logged, List<Log::Level>{Log::Level::Warning});
}

TEST_F(ServicesTest, TheProfileShowsTheNameAndTheLevel) {
    LaunchToTitle();
    for (const char* label : {"Single Player", "Settings", "Profile name"}) Click(label);
    Type("Noel");
    Press(Key::Enter);
    for (const char* label : {"Back", "Achievements"}) Click(label);
    EXPECT_TRUE(Shows("Noel") && Shows("0/100"));
    // A level costs 100 times its number: 350 pays 100 and 200, which leaves 50 of the 300 that
    // level 3 needs.
    PlayerManager::instance->UpdateExperience(350);
    EXPECT_TRUE(Shows("50/300"));
}

TEST_F(ServicesTest, TheStoredLevelIsShownAsItIsAndGainsLevelUpAsOftenAsTheyReach) {
    struct Case {
        int storedLevel, storedXp, gained;
        const char *loaded, *loadedLevel, *afterGain, *levelAfterGain;
    };
    // A gain can cross several levels: 1000 is exactly 100 + 200 + 300 + 400 and ends at 0/500 on
    // level 5, while 10 + 289 stops one short of 300.
    const Case cases[] = {
        {2, 250, 0, "250/200", "2", "50/300", "3"}, // loading never levels up, a gain of nothing does
        {1, 0, 350, "0/100", "1", "50/300", "3"},
        {3, 10, 289, "10/300", "3", "299/300", "3"},
        {1, 0, 1000, "0/100", "1", "0/500", "5"},
        {0, 40, 0, "40/100", "1", "40/100", "1"}, // a damaged level counts as the first
    };
    for (const Case& c : cases) {
        // Stored before the launch, since the level and the experience are read while the game
        // starts.
        Preferences::SetInt(PlayerManager::LEVEL, c.storedLevel);
        Preferences::SetInt(PlayerManager::XP, c.storedXp);
        LaunchToTitle();
        PlayerManager& player = *PlayerManager::instance;
        const PlayerLevelDisplay& shown = player.levelDisplay;
        EXPECT_EQ(shown.xpText->text, c.loaded) << c.loaded;
        EXPECT_EQ(shown.levelText->text, c.loadedLevel) << c.loaded;
        player.UpdateExperience(c.gained);
        EXPECT_EQ(shown.xpText->text, c.afterGain) << c.loaded << " + " << c.gained;
        EXPECT_EQ(shown.levelText->text, c.levelAfterGain) << c.loaded << " + " << c.gained;
        EXPECT_EQ(Preferences::GetInt(PlayerManager::XP), c.storedXp) << "gains are not stored";
    }
}

TEST_F(ServicesTest, WithoutAProfileNameTheBadgeShowsTheTypedNameWhichIsKeptForTheNextStart) {
    LaunchToTitle();
    Click("Your name");
    // Enter is not pressed; clicking elsewhere must be enough to keep the name.
    Type("Holly");
    for (const char* label : {"Single Player", "Achievements"}) Click(label);
    EXPECT_TRUE(Shows("Holly"));
    EXPECT_FALSE(Shows("Player"));
    EXPECT_EQ(Preferences::GetString("NickName"), "Holly") << "though nobody went online";
}

TEST_F(ServicesTest, AReviewIsAskedForOnceAfterTheFirstMatch) {
    Preferences::SetInt("RequestedReview", 0);
    LaunchToTitle();
    Click("Single Player");
    EXPECT_FALSE(Shows("Having fun?"));
    Preferences::SetInt("GamesPlayed", 1);
    for (const char* label : {"Statistics", "Back"}) Click(label);
    // A player who heads straight for a button gets it, and is asked another time.
    RunFor(0.8f);
    Click("Challenges");
    EXPECT_TRUE(Menu().IsShown(MenuManager::BIXELCHALLENGES));
    EXPECT_FALSE(Shows("Having fun?"));
    EXPECT_EQ(Preferences::GetInt("RequestedReview"), 0);

    Click("Back");
    // Eight moves take 1.6 s, longer than the pause that brings the question afterwards, so each
    // move must start the wait again.
    for (int i = 0; i < 8; ++i) MoveMouseBy({3, 0}), RunFor(0.2f);
    EXPECT_FALSE(Shows("Having fun?")) << "not while the mouse is on its way";
    RunFor(1.1f);
    EXPECT_TRUE(Shows("Having fun?"));
    for (const char* label : {"Yes!", "Statistics", "Back"}) Click(label);
    EXPECT_FALSE(Shows("Having fun?"));
    EXPECT_EQ(Preferences::GetInt("DidLeaveReview"), 1);
}

TEST(CloudSaveTest, ReadsWhatItWritesAndStopsAtAMalformedLine) {
    PlatformHandler::CloudSave save("PLAYER");
    // Any of the three line endings ends a line, and only the first colon splits it, so b holds
    // 2:3 and c is empty. The last line has no ending and is dropped.
    save.Initialize("a:1\r\nb:2:3\rc:\nunfinished");
    EXPECT_EQ(save.GetWriteData(), "a:1\nb:2:3\nc:\n");
    EXPECT_EQ(save.GetValue("d"), "0");
    // The key a is already there, so its second line throws. By then d is stored, and a keeps its
    // 1, which gives 4 and 1 joined as text below.
    EXPECT_THROW(save.Initialize("d:4\na:5\n"), std::invalid_argument);
    EXPECT_THROW(save.Initialize("e\n"), std::invalid_argument);
    EXPECT_EQ(save.GetValue("d") + save.GetValue("a"), "41");
}

} // namespace
} // namespace tolvenar
