/*
 * Picks characters and skins on the select screens and checks that the choice shows everywhere it
 * should: in the headings, on the model in the menu's scene, in the store after a restart, in a
 * match and on another machine. The helpers read the scene itself, so a test compares what the
 * player sees with what the game has recorded. One skin strip serves both the Bixel and the Santa
 * screen, and several tests check whose skins it holds and that a pick goes to the right one.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "game/screens/select/CharacterDisplay.h"
#include "game/screens/select/CharacterSkinIcons.h"
#include "game/screens/select/SelectScreens.h"
#include "game/screens/select/Selectors.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

CharacterDisplay& Display() { return *GameManager::instance->charDisplay; }

// Buttons that the strip has switched off are not in this list, so an index into it is a skin
// number.
List<Ref<SkinButton>> Strip() { return Display().skinIcons->content->object.GetAllInChildren<SkinButton>(); }

Vec2 SkinSpot(int skin) { return Strip()[skin]->myRect->Frame().Center(); }

/// The skin that the Bixel in the menu's scene wears, by its meshes; -1 when it is not that variant alone.
int SkinInScene(int variant) {
    const auto& models = Display().displays[0].bixels;
    // Each model must be active exactly when it is the wanted variant, so a second visible model
    // gives -1, as does none at all.
    for (int i = 0; i < models.Count(); ++i)
        if (models[i]->object.IsActiveInScene() != (i == variant)) return -1;
    const CharacterSkinDisplay& worn = *models[variant]->object.Child(0).GetInChildren<CharacterSkinDisplay>();
    // The first match wins, so two skins that shared their first mesh would both read as the lower
    // number.
    for (int skin = 0; skin < worn.skins.Count(); ++skin)
        if (worn.skins[skin].Meshes()[0] == worn.skinnedRenderers[0]->mesh) return skin;
    return -1;
}

/// Whether the preview's heading names and pictures the picked characters.
testing::AssertionResult HeadingsFollowThePicks() {
    const GameManager& game = *GameManager::instance;
    const BixelSelector& bixel = *Display().bixelHeading;
    const SantaSelector& santa = *Display().santaHeading;
    if (bixel.bixelName->text != game.GetSelectedBixelName() || bixel.img->picture != game.GetSelectedBixelImg())
        return testing::AssertionFailure() << "the Bixel heading reads " << bixel.bixelName->text;
    if (santa.santaName->text != game.GetSelectedSantaName() || santa.img->picture != game.GetSelectedSantaImg())
        return testing::AssertionFailure() << "the Santa heading reads " << santa.santaName->text;
    return testing::AssertionSuccess();
}

using SelectTest = PlayTest;
using OnlineSelectTest = OnlineTest;

TEST_F(SelectTest, EveryCharacterCanBePickedAndTheLastPicksAndSkinSurviveARestart) {
    LaunchToTitle();
    // Copies, because the second launch below builds the game anew and the names are still needed
    // then.
    const List<std::string> bixels = Manager().bixelNames, santas = Manager().santaNames;
    for (const char* label : {"Single Player", "Characters"}) Click(label);
    // Starts at 1, since 0 is the pick of a fresh start and would change nothing.
    for (int santa = 1; santa < santas.Count(); ++santa) {
        for (const std::string& label : {std::string("Change Santa"), santas[santa]}) Click(label);
        EXPECT_FALSE(Menu().IsShown(MenuManager::SANTASELECT));
        EXPECT_TRUE(HeadingsFollowThePicks());
    }
    for (int bixel = 1; bixel < bixels.Count(); ++bixel) {
        Click("Change Bixel");
        MoveMouseTo(Locate(bixels[bixel]));
        EXPECT_TRUE(Shows("\"\n - " + bixels[bixel]));
        // With the pointer away, the text goes back to the current pick, which is the one from the
        // previous turn of the loop.
        MoveMouseTo({});
        EXPECT_TRUE(Shows("\"\n - " + bixels[bixel - 1]));
        Click(bixels[bixel]);
        RunFor(0.3f);
        // A newly picked Bixel starts in skin 0, so the click on the second button is a real
        // change.
        EXPECT_EQ(SkinInScene(bixel), 0);
        ClickAt(SkinSpot(1));
        EXPECT_EQ(SkinInScene(bixel), 1);
        EXPECT_TRUE(HeadingsFollowThePicks());
    }

    // Launching again stands for a restart: what holds from here on can only come from the store.
    LaunchToTitle();
    EXPECT_EQ(Manager().GetSelectedSanta(), santas.Count() - 1);
    EXPECT_TRUE(Display().displays[0].santas.back()->IsActiveInScene());
    EXPECT_EQ(SkinInScene(bixels.Count() - 1), 1);
    // The button of the worn skin is switched off, which shows that the strip has read the stored
    // skin too.
    EXPECT_FALSE(Strip()[1]->button->IsInteractable());
}

TEST_F(SelectTest, ThePreviewStepsThroughTheCastWithoutClosingItsScreen) {
    // Four is the last Santa, so one step forward has to wrap round to 0.
    Preferences::SetInt("SelectedSanta", 4);
    LaunchToTitle();
    for (const char* label : {"Single Player", "Characters", "Next Bixel"}) Click(label);
    EXPECT_EQ(SkinInScene(1), 0);
    for (const char* label : {"Change Santa", "Next Santa"}) Click(label);
    EXPECT_EQ(Manager().GetSelectedSanta(), 0);
    EXPECT_TRUE(Menu().IsShown(MenuManager::SANTASELECT));
    EXPECT_FALSE(Manager().santaScreen->buttons[0]->IsInteractable());
    EXPECT_EQ(Strip()[0]->myScreen, Manager().santaScreen);
}

TEST_F(SelectTest, NonsenseInTheStoreReadsAsZeroAndTheSantaStripLeavesTheBixelAlone) {
    for (const char* key : {"SelectedBixel", "SelectedSanta", "BixelSkin0", "SantaSkin0"}) Preferences::SetInt(key, 99);
    LaunchToTitle();
    EXPECT_EQ(SkinInScene(0), 0);
    EXPECT_FALSE(Strip()[0]->button->IsInteractable());

    // Gives the Santa three skins, one more than the Bixel has, so the number of buttons tells
    // whose strip is shown.
    Display().skinIcons->santaSkins = [](int) { return CharacterSkinIcons::Icons{{{}, {}, {}}, {"A", "B", "C"}}; };
    for (const char* label : {"Single Player", "Characters", "Change Santa"}) Click(label);
    RunFor(0.3f);
    ClickAt(SkinSpot(2));
    EXPECT_EQ(Preferences::GetInt("SantaSkin0"), 2);
    // The bad value is read as 0 but not overwritten, and the click on a Santa skin has not
    // touched it either.
    EXPECT_EQ(Preferences::GetInt("BixelSkin0"), 99);
    EXPECT_EQ(Strip().Count(), 3);
    // Refreshing the display hands the strip back to the Bixel and its two skins.
    Display().UpdateDisplay();
    EXPECT_EQ(Strip().Count(), 2);
}

TEST_F(SelectTest, TheSkinStripSpacesItsButtonsAndKeepsTheSpareOnesForLater) {
    constexpr float gap = 10;
    LaunchToTitle();
    CharacterSkinIcons& strip = *Display().skinIcons;
    int skins = 4;
    // Holds skins by reference, so changing the number below changes what the next update gets.
    strip.santaSkins = [&skins](int) {
        CharacterSkinIcons::Icons shown;
        for (int i = 0; i < skins; ++i) {
            shown.icons.Add({});
            shown.skinNames.Add(fmt::format("Skin {}", i));
        }
        return shown;
    };
    strip.UpdateSantaDisplay(0, 1);
    const List<Ref<SkinButton>> made = Strip();
    ASSERT_EQ(made.Count(), 4);
    const float pitch = made[0]->myRect->size.x + gap;
    for (int i = 0; i < made.Count(); ++i) {
        // With a pitch of one width plus 10, the buttons start at 10, pitch + 10, 2 * pitch + 10
        // and so on, and the content is four pitches wide.
        EXPECT_FLOAT_EQ(made[i]->myRect->position.x, pitch * static_cast<float>(i) + gap) << i;
        EXPECT_EQ(made[i]->button->IsInteractable(), i != 1) << i;
    }
    EXPECT_FLOAT_EQ(strip.content->size.x, pitch * 4);
    EXPECT_EQ(strip.skinName->text, "Skin 1");

    skins = 2;
    strip.UpdateSantaDisplay(0, 0);
    EXPECT_EQ(Strip().Count(), 2);
    EXPECT_FLOAT_EQ(strip.content->size.x, pitch * 2);
    // The two spare buttons are only switched off; the third update must find these same objects
    // again, in the same order.
    for (int i = 2; i < 4; ++i) {
        ASSERT_TRUE(made[i]) << "kept, not destroyed";
        EXPECT_FALSE(made[i]->object.IsActive()) << i;
    }

    skins = 4;
    strip.UpdateSantaDisplay(0, 3);
    const List<Ref<SkinButton>> again = Strip();
    ASSERT_EQ(again.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(again[i], made[i]) << "reused " << i;
    EXPECT_EQ(strip.skinName->text, "Skin 3");
}

TEST_F(SelectTest, APickSpawnsOnlyWhileThePlayerAwaitsRespawn) {
    PlayBixel();
    // The player is alive, so this must not spawn a second character: the player and one bot make
    // 2.
    Manager().bixelScreen->ChangeToSelected();
    RunFrames(3);
    EXPECT_EQ(Manager().LivingCharacters().Count(), 2);

    Kill(*Human());
    RunFor(3.5f);
    Click("Change Bixel");
    Click(Manager().bixelNames[1]);
    RunFrames(3);
    ASSERT_TRUE(Human());
    EXPECT_EQ(Human().As<Bixel>()->bixelId, 1);

    Kill(*Human());
    RunFor(3.5f);
    Click("Change Bixel");
    // No name is clicked this time; the respawn has to come by itself while the screen is open.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Human()); }, 15));
    EXPECT_FALSE(Menu().IsShown(MenuManager::BIXELSELECT)) << "it goes when the wait is over";
}

TEST_F(OnlineSelectTest, APickAndASkinChosenInTheLobbyShowOnTheOtherMachine) {
    GatherInLobby({});
    On(1, [this] {
        for (const std::string& label : {std::string("Change Bixel"), Manager().bixelNames[1]}) Click(label);
        Click("Change Bixel");
        RunFor(0.3f);
        ClickAt(SkinSpot(1));
    });
    StartTogether();
    // Looked at from the first machine, so both the pick and the skin must have crossed the
    // network.
    const Bixel& seen = *CharacterOf(1).As<Bixel>();
    EXPECT_EQ(seen.bixelId, 1);
    EXPECT_EQ(seen.skins->skinnedRenderers[0]->mesh, seen.skins->skins[1].Meshes()[0]);
    On(1, [] { EXPECT_FALSE(Menu().IsShown(MenuManager::BIXELSELECT)); });
}

} // namespace
} // namespace tolvenar
