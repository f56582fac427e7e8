/*
 * Checks chat from the typed line to what each machine shows: the word filter, the stored
 * settings, forged names, floods and the freeze on the controls while typing. Honest lines go
 * through the chat field by key presses, while hostile ones call SendChat on the network view
 * directly and so pass by the sender's own limits. Frames are run after sending, before any
 * machine is asked what it shows.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/match/chat/ProfanityFilter.h"
#include "game/match/chat/RoomChat.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

class ChatTest : public OnlineTest {
protected:
    void Say(std::string text) {
        Press(Key::Enter);
        Type(std::move(text));
        Press(Key::Enter);
        RunFrames(3);
    }
    bool ShowsOn(int machine, const char* text) {
        return On(machine, [text] { return Shows(text); });
    }
};

TEST(ProfanityFilterTest, HidesWholeWordsOnly) {
    // Case is ignored and each hidden letter becomes one star. A digit ends a word, so "Crap2"
    // keeps its 2, but an accented letter belongs to it, so "écrap" stays whole.
    constexpr std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"CRAP, crap... Crap2", "****, ****... ****2"},
        {" a classic scrap, assist!", " a classic scrap, assist!"},
        {"écrap words filter", "écrap words filter"},
    };
    for (const auto& [text, filtered] : cases) EXPECT_EQ(FilterProfanity(text), filtered);
}

TEST_F(ChatTest, EachMachineShowsALineByItsOwnStoredSettings) {
    GatherInLobby({.seats = {{0}, {1}, {0}}});
    On(1, [this] {
        for (const char* label : {"Chat", "Filter rude words", "Done"}) Click(label);
        EXPECT_EQ(Preferences::GetString("FilterChat"), "false");
    });
    On(2, [this] {
        for (const char* label : {"Chat", "Disable chat", "Done"}) Click(label);
        EXPECT_EQ(Preferences::GetString("DisableChat"), "true");
    });
    // One line is sent and three outcomes are expected, so the filter has to work where a line is
    // shown: machine 1, with its filter off, still gets the word.
    Say("oh crap");
    EXPECT_TRUE(Shows("Ann: oh ****"));
    EXPECT_TRUE(ShowsOn(1, "Ann: oh crap"));
    EXPECT_FALSE(ShowsOn(2, "Ann: oh"));
    RunFor(4);
    EXPECT_FALSE(Shows("Ann: oh"));
}

TEST_F(ChatTest, NobodySpeaksForSomeoneElse) {
    GatherInLobby({});
    On(1, [] {
        for (const char* line : {"Ann: I give up", "Ben: hi\nAnn: I cheat"})
            Manager().netView->Call("SendChat", To::Others, line);
    });
    RunFrames(3);
    // Just the line under Ann's name is refused. The other bears its sender's true name and is
    // shown, but its line break must not let "Ann:" begin a line of its own.
    expectedRefusals = 1;
    EXPECT_TRUE(Shows("Ben: hi"));
    EXPECT_FALSE(Shows("\nAnn:"));
}

TEST_F(ChatTest, AFloodFromAMachineThatIgnoresTheSpamBlockDoesNotPushTheOthersLinesOut) {
    // How many of the flood's calls are refused is left open here.
    expectedRefusals.reset();
    GatherInLobby({.seats = {{0}, {1}, {0}}});
    constexpr int hostile = 1;
    const auto flood = [this](std::string_view text) {
        On(hostile, [text] {
            for (int line = 0; line < 200; ++line)
                Manager().netView->Call("SendChat", To::Others, fmt::format("Ben: {} {}", text, line));
        });
    };
    flood("flood");
    RunFrames(3);
    Say("still here");
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) {
        flood(text);
        RunFor(1);
    }
    EXPECT_TRUE(ShowsOn(2, "Ann: still here"));
    // Of the 200 lines, numbers 0 to 9 get through and the rest are dropped. The line break after
    // the 9 marks the end of that line.
    EXPECT_TRUE(ShowsOn(2, "Ben: flood 9\n"));
    EXPECT_FALSE(ShowsOn(2, "Ben: flood 10"));
    EXPECT_FALSE(ShowsOn(2, "Ben: f 1"));
    RunFor(5);
    On(hostile, [] { Manager().netView->Call("SendChat", To::Others, std::string("Ben: sorry")); });
    RunFrames(3);
    EXPECT_TRUE(ShowsOn(2, "Ben: sorry")) << "a sender who has been quiet a while is heard again";
}

TEST_F(ChatTest, TypingHoldsTheCharacterStillAndFiveQuickLinesBlockTheKey) {
    StartOnline();
    RunFor(1);
    const Vec3 start = Human()->object.Position();
    Press(Key::Enter);
    Type("never mind");
    // The key stays held past Escape, so the same press that moved nobody while the field was open
    // must walk the character once it closes.
    Hold(Key::W);
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Human()->object.Position(), start, 0.1f));
    Press(Key::Escape);
    RunFor(0.5f);
    EXPECT_FALSE(IsNear(Human()->object.Position(), start, 5));
    EXPECT_FALSE(Menu().paused || ShowsOn(1, "never mind"));

    // These four must be forgotten after the pause. If they still counted, the block would come
    // long before the fifth of the quick lines, which has to arrive.
    for (int line = 0; line < 4; ++line) Say("slow");
    RunFor(3);
    for (const char* line : {"1", "2", "3", "4", "5", "6"}) Say(line);
    EXPECT_TRUE(Shows("Chat has been temporarily disabled."));
    EXPECT_TRUE(ShowsOn(1, "Ann: 5"));
    EXPECT_FALSE(ShowsOn(1, "Ann: 6"));
    RunFor(4);
    Say("back");
    EXPECT_TRUE(ShowsOn(1, "Ann: back"));
}

TEST_F(ChatTest, TheFieldsOwnCloseSendsWithoutCountingAndLeavesTheControlsToTheInputManager) {
    StartOnline();
    RoomChat& chat = *Manager().object.Get<RoomChat>();
    const Controls& controls = *InputManager::instance->myInput;
    for (int line = 1; line <= 6; ++line) {
        Press(Key::Enter);
        Type(fmt::format("line {}", line));
        ASSERT_TRUE(controls.Froze());
        // Closing the field this way sends what was typed. Six lines in quick succession would
        // bring the block if sent with Enter, yet here none may count towards it.
        chat.DisableChat();
        EXPECT_TRUE(controls.Froze()) << "until the input manager sees that nothing is being typed";
        RunFrames(3);
        EXPECT_FALSE(controls.Froze());
    }
    EXPECT_FALSE(Shows("Chat has been temporarily disabled."));
    EXPECT_TRUE(ShowsOn(1, "Ann: line 6"));
}

} // namespace
} // namespace tolvenar
