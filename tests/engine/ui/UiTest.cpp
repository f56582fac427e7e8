/*
 * Plays mouse, touch, keyboard and gamepad input against controls on a canvas, and checks layout,
 * text and glyph drawing beneath them. Each control made by the fixture adds its name to one
 * string when it is used, so that string tells which controls acted, how often and in what order.
 * Input goes either through the fixture's helpers or as raw events posted together, where several
 * must be worked through in one frame. The text, atlas and painter tests look straight at the
 * letters, texels and vertices produced.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

class UiTest : public EngineTest {
protected:
    // At this size one canvas unit is one pixel, so the tests can add plain offsets to screen
    // positions.
    UiTest() { Screen::SetSize(1920, 1080); }

    template <class T = Button>
    T& Control(SceneObject& parent, const std::string& name, Vec2 position = {}) {
        // Positions count from the middle of the parent, and every control is 200 by 100. Two
        // controls at the same position therefore cover each other fully.
        T& control = AddRect(parent, name, place::At(place::center, position, {200, 100})).object.Add<T>();
        control.onUsed = [this, name] { used += name; };
        return control;
    }
    static Vec2 Middle(const Component& control) { return UiRect::FrameOf(control.object).Center(); }
    static std::string Selected() { return EventSystem::Selected() ? EventSystem::Selected()->object.name : ""; }

    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().object;
    std::string used;
};

TEST_F(UiTest, RectanglesKeepTheirCornerAndScaleWithTheWindow) {
    UiRect& rect = AddRect(canvas, "", place::At(place::topRight, {-20, -10}, {100, 50}));
    // The width sets the scale. At 960 by 1000 it is 0.5, so the middle lies 35 and 17.5 inside
    // the corner at 925 and 982.5, although the height has shrunk far less.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1920, 1080}, {1850, 1045}}, {{3840, 2160}, {3700, 2090}}, {{960, 1000}, {925, 982.5}}};
    for (const auto& [window, middle] : cases) {
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_LT((rect.Frame().Center() - middle).Length(), 0.01f) << window.x;
    }
    rect.SetScreenPosition({300, 200});
    // A rectangle placed by its top right corner also moves by that corner.
    EXPECT_LT((rect.Frame().OnScreen().max - Vec2{300, 200}).Length(), 0.01f);
}

TEST_F(UiTest, GridClosesUpRoundHiddenChildren) {
    SceneObject& grid = AddGrid(canvas, place::Fill(), 2, 10, place::topLeft);
    Button &a = Control(grid, "a"), &b = Control(grid, "b"), &c = Control(grid, "c");
    // The second column starts at 200 + 10, so its middle is at 310. The second row's middle is
    // 1080 - 100 - 10 - 50 = 920.
    EXPECT_EQ(Middle(b), Vec2(310, 1030));
    EXPECT_EQ(Middle(c), Vec2(100, 920));
    a.object.SetActive(false);
    // No frame runs in between, so asking for a frame has to bring the layout up to date by
    // itself.
    EXPECT_EQ(Middle(c), Vec2(310, 1030));
}

TEST_F(UiTest, OnlyAWholeClickOnTheTopmostUsableControlCounts) {
    Control(canvas, "under");
    Button& over = Control(canvas, "over");
    // Controls must go on working while the game's time stands still.
    Time::scale = 0;
    ClickAt(Middle(over));
    EXPECT_EQ(used, "over");

    // Pressed on the control but released elsewhere, which must not count as a click.
    Hold(MouseButton::Left);
    MoveMouseTo({5, 5});
    Release(MouseButton::Left);
    over.SetInteractable(false);
    ClickAt(Middle(over));
    // A control that is not interactable still covers what is beneath it: the click is swallowed
    // and "under" stays unused.
    EXPECT_EQ(used, "over");
}

TEST_F(UiTest, AClickActsWhereItHappenedThoughThePointerMovesOnWithinTheFrame) {
    auto& slider = Control<Slider>(canvas, "slider", {-500, 0});
    const Button& button = Control(canvas, "button", {500, 0});
    // In a slow frame the whole click and the move after it arrive together, as the window sends them.
    const auto clickThenMove = [](Vec2 at, Vec2 then) {
        Input::Post(MouseMoveEvent{at, {}});
        Input::Post(MouseButtonEvent{MouseButton::Left, true});
        Input::Post(MouseButtonEvent{MouseButton::Left, false});
        Input::Post(MouseMoveEvent{then, then - at});
    };
    clickThenMove(Middle(button), {5, 5});
    RunFrames(3);
    EXPECT_EQ(used, "button");

    // 50 right of the middle of a slider 200 wide is 150 / 200 = 0.75. Reading the final pointer
    // position instead would give 10 / 200 = 0.05.
    clickThenMove(Middle(slider) + Vec2{50, 0}, Middle(slider) + Vec2{-90, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f) << "let go before the pointer moved on";
    EXPECT_EQ(Input::MousePosition(), Middle(slider) + Vec2(-90, 0));
}

TEST_F(UiTest, FingersWorkControlsIndependentlyAndCodeFiresNoHandler) {
    auto& slider = Control<Slider>(canvas, "", {-500, 0});
    auto& toggle = Control<Toggle>(canvas, "", {500, 0});
    int changes = 0;
    slider.onChanged = [&](float) { ++changes; };
    toggle.onChanged = [&](bool) { ++changes; };
    slider.SetValue(7);
    toggle.SetOn(true);
    // Seven is clamped to the top of the range, and setting a value from code calls no handler.
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(changes, 0);

    TouchDown(Middle(slider), 0);
    TouchDown(Middle(toggle), 1);
    // The finger has left the slider upwards but still holds it, and only the sideways part
    // counts: 50 / 200 = 0.25.
    TouchMove(Middle(slider) + Vec2{-50, 300}, 0);
    TouchUp(Middle(toggle), 1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FALSE(toggle.IsOn());
    // The press moves the slider from 1 to 0.5, the drag to 0.25, and the second finger switches
    // the toggle off.
    EXPECT_EQ(changes, 3);
}

TEST_F(UiTest, SelectionMovesByPositionAndSkipsWhatIsDisabled) {
    Control(canvas, "far", {600, 0});
    Control(canvas, "off", {300, 0}).SetInteractable(false);
    Control(canvas, "low", {250, -200});
    canvas.Add<FocusScope>().firstSelected = Control(canvas, "first");
    // With nothing selected yet, the first press only brings up the scope's first control and does
    // not move on from it.
    Press(Key::Right);
    EXPECT_EQ(Selected(), "first");
    Press(GamepadButton::Right);
    // "off" is nearer but disabled, and "low" lies too far off the line, so the selection goes
    // past both.
    EXPECT_EQ(Selected(), "far");
    Tilt(GamepadAxis::LeftY, -1);
    // The stick goes back to rest so that one tilt stands for one step.
    Tilt(GamepadAxis::LeftY, 0);
    Press(GamepadButton::A);
    EXPECT_EQ(used, "low");
}

TEST_F(UiTest, ModalPageTakesTheSelectionAndGivesItBack) {
    canvas.Add<FocusScope>();
    Button& behind = Control(canvas, "behind", {0, 300});
    EventSystem::Select(Control(canvas, "opener", {0, -300}).object);
    auto& dialogue = canvas.AddChild("Dialogue").Add<FocusScope>();
    dialogue.modal = true;
    dialogue.back = Control(dialogue.object, "close");
    dialogue.back->onClick = [&] { dialogue.object.SetActive(false); };

    // "behind" lies above the opener and would be next, but a modal page keeps the selection among
    // its own controls.
    Press(GamepadButton::Up);
    EXPECT_EQ(Selected(), "close");
    // B works the page's back control. Its click closes the page, and the selection returns to
    // where it was before.
    Press(GamepadButton::B);
    EXPECT_EQ(Selected(), "opener");

    dialogue.object.SetActive(true);
    ClickAt(Middle(behind));
    // The click on the control behind the open page adds nothing, so "close" is still from the B
    // press.
    EXPECT_EQ(used, "close");
}

TEST_F(UiTest, ListScrollsWithAHeldKeyAndADragAndHidesWhatIsOutside) {
    ScrollList& list = AddScrollList(canvas, place::Sized({200, 300}));
    list.content->object.Add<Layout>().fitHeight = true;
    Button& first = Control(list.content->object, "0");
    for (int i = 1; i < 10; ++i) Control(list.content->object, std::to_string(i));

    Hold(Key::Down);
    RunFor(2);
    Release(Key::Down);
    EXPECT_EQ(Selected(), "9");
    // Ten rows of 100 in a window of 300 leave 1000 - 300 = 700 to scroll, and following the
    // selection to the last row uses all of it.
    EXPECT_FLOAT_EQ(list.Offset(), 700);

    TouchDown(Middle(list));
    TouchMove(Middle(list) - Vec2{0, 600});
    TouchUp(Middle(list) - Vec2{0, 600});
    // The content follows the finger, so 600 downwards takes the offset from 700 to 100.
    EXPECT_FLOAT_EQ(list.Offset(), 100);
    ClickAt(Middle(first));
    // At offset 100 the first row lies just above the window, so a click on its place must miss
    // it. The drag, which began on a row, must not have used that row either.
    EXPECT_EQ(used, "");
}

TEST_F(UiTest, DropdownOffersItsOptionsOnTopAndClosesOnAChoice) {
    auto& dropdown = Control<Dropdown>(canvas, "");
    dropdown.options = {"a", "b", "c"};
    dropdown.addRow = [this](SceneObject& list, const std::string& option, Vec2, bool) -> Button& {
        return Control(list, option);
    };
    int chosen = -1;
    dropdown.onChanged = [&](int index) { chosen = index; };
    ClickAt(Middle(dropdown));
    // The rows exist only while the list is open, so the option has to be looked up by name after
    // the first click.
    ClickAt(Middle(*EventSystem::FindControl("c")));
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(UiTest, FieldEditsWholeCharactersWithinItsLimitAndMasksAPassword) {
    auto& field = Control<InputField>(canvas, "");
    field.display = AddText(field.object, "", place::Fill());
    field.content = InputField::Content::Password;
    field.characterLimit = 4;
    std::string submitted;
    field.onSubmit = [&](const std::string& text) { submitted = text; };

    ClickAt(Middle(field));
    // The line break, the broken bytes and the tree are dropped, and they do not use up the limit.
    // That leaves a, é, the smiley and ∞ as the four characters, with no room for xyz.
    Type("a\n\xff\xc0\x80é🎄😀∞xyz"); // no font has the tree
    EXPECT_EQ(field.display->text, "••••");
    Press(Key::Left);
    // The caret stands before ∞, so this removes the smiley, all four of its bytes at once. Less
    // would leave broken text behind.
    Press(Key::Backspace);
    Type("b");
    Press(Key::Enter);
    EXPECT_EQ(submitted, "aéb∞");
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(UiTest, ABurstOfTypingOfAnyLengthIsTakenAtOnceAndTheClickBehindItActs) {
    auto& field = Control<InputField>(canvas, "field", {-300, 0});
    field.display = AddText(field.object, "", place::Fill());
    field.characterLimit = 24;
    const Button& button = Control(canvas, "button", {300, 0});
    ClickAt(Middle(field));
    ASSERT_TRUE(field.IsEditing());

    // As a keyboard sends it: each letter down, its text, and up.
    std::string typed;
    for (int i = 0; i < 10'000; ++i) {
        // Seven shares no factor with 26, so the keys run through the whole alphabet before one
        // repeats: a, h, o, v, c and so on.
        const int letter = (i * 7) % 26;
        typed += static_cast<char>('a' + letter);
        Input::Post(KeyEvent{static_cast<Key>(static_cast<int>(Key::A) + letter), true});
        Input::Post(TextEvent{typed.substr(typed.size() - 1)});
        Input::Post(KeyEvent{static_cast<Key>(static_cast<int>(Key::A) + letter), false});
    }
    // Letters past the limit are lost as they arrive, so these take three from the 24 that fitted.
    // With "!" the field ends at 22 characters.
    for (int i = 0; i < 3; ++i) {
        Input::Post(KeyEvent{Key::Backspace, true});
        Input::Post(KeyEvent{Key::Backspace, false});
    }
    Input::Post(TextEvent{"!"});
    Input::Post(MouseMoveEvent{Middle(button), {}});
    Input::Post(MouseButtonEvent{MouseButton::Left, true});
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    RunFrames(2);
    EXPECT_EQ(used, "fieldbutton") << "the click behind the burst acts within two frames";
    EXPECT_EQ(field.GetText(), typed.substr(0, 21) + "!") << "in the order typed, within the limit";

    RunFrames(3);
    // Every key went down and up within the burst, so none may be left held or pressed once it is
    // worked off.
    for (int key = static_cast<int>(Key::A); key <= static_cast<int>(Key::Z); ++key)
        EXPECT_FALSE(Input::Held(static_cast<Key>(key)) || Input::Pressed(static_cast<Key>(key))) << key;
}

TEST(TextLayoutTest, WrapsAndShrinksIntoItsRoom) {
    const std::string text = "<b>one</b> two three Unbreakablylongwordthatgoeson ∞";
    for (const bool wrap : {false, true}) {
        TextLayout layout;
        layout.Set(text, {.wrap = wrap}, {300, 200});
        // The text has 52 characters, and its 4 spaces make no letters. The tags count as typed,
        // and ∞ is one letter despite its three bytes.
        EXPECT_EQ(layout.letters.size(), 48u) << "markup stays as it was typed";
        // Wrapping makes room enough at the full size of 32, whereas a single line fits only when
        // shrunk.
        EXPECT_EQ(layout.fontSize == 32, wrap);
        for (const auto& letter : layout.letters) EXPECT_TRUE((Area{{}, {300, 200}}).Contains(letter.pen));
    }
}

TEST(TextLayoutTest, AWordOfMarksAloneStaysWithTheWordBeforeIt) {
    const std::string first = "Enemy team got an egg";
    TextLayout measured;
    measured.Set(first, {}, {1e4f, 200});
    // Wide enough for the whole first sentence but not for another word, so whatever follows
    // forces a break.
    const Vec2 room{measured.extent.x + 4, 200};
    // Whether the last letter of "egg" shares a line with the first letter, and with the last.
    const auto egg = static_cast<std::size_t>(std::ranges::count_if(first, [](char c) { return c != ' '; })) - 1;
    const auto lines = [room, egg](const std::string& text) {
        TextLayout layout;
        layout.Set(text, {.wrap = true, .shrinkToFit = false}, room);
        const float line = layout.letters[egg].pen.y;
        return std::pair(line == layout.letters.front().pen.y, line == layout.letters.back().pen.y);
    };
    EXPECT_EQ(lines(first + " :("), std::pair(false, true)) << "the egg goes down with its face";
    EXPECT_EQ(lines(first + " no"), std::pair(true, false));
}

TEST(GlyphAtlasTest, GlyphsDrawnTogetherAreThoseDrawnOneByOne) {
    // Repeats, a space, a letter that only the fallback font has, and one that no font has.
    const std::u32string text = U"Jumbled quartz vex; Æsir ôgre fjord — 42 ∞ \U0001F9E9 glyphs";
    for (const Font font : {Font::Body, Font::Title}) {
        GlyphAtlas oneByOne, together;
        together.Prepare(font, text);
        EXPECT_GT(together.Version(), 20);
        for (const char32_t character : text) {
            const GlyphAtlas::Glyph alone = oneByOne.Find(font, character), batched = together.Find(font, character);
            EXPECT_EQ(std::pair(alone.box.min, alone.box.max), std::pair(batched.box.min, batched.box.max));
            EXPECT_EQ(std::pair(alone.uv.min, alone.uv.max), std::pair(batched.uv.min, batched.uv.max));
        }
        EXPECT_EQ(together.Version(), oneByOne.Version()) << "nothing is drawn twice";
        // Equal texels mean that Prepare gives each glyph the same place and the same picture as
        // asking for them one at a time in text order.
        EXPECT_TRUE(oneByOne.Texels() == together.Texels());
    }
}

TEST(GlyphAtlasTest, AGlyphsFieldChangesByNoMoreThanItsDistanceFromTexelToTexel) {
    // A texel further from the edge reads 255 / (2 * reach * 64) ≈ 10.6 more; a gap or a jump means a missed spread.
    constexpr int steepest = 14;
    GlyphAtlas atlas;
    for (const Font font : {Font::Body, Font::Title}) {
        for (const char32_t character : std::u32string(U"OIgx&@Qß")) {
            const Area uv = atlas.Find(font, character).uv;
            const auto texel = [&](int x, int y) { return int{atlas.Texels()[y * GlyphAtlas::side + x]}; };
            const int left = static_cast<int>(std::lround(uv.min.x * GlyphAtlas::side));
            const int right = static_cast<int>(std::lround(uv.max.x * GlyphAtlas::side));
            // The v coordinate runs against the rows, so the box's upper edge gives the smaller
            // row number.
            const int top = static_cast<int>(std::lround(uv.max.y * GlyphAtlas::side));
            const int bottom = static_cast<int>(std::lround(uv.min.y * GlyphAtlas::side));
            int steepestSeen = 0, inked = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    inked += texel(x, y) > 128;
                    // The guards keep both comparisons within this glyph's box, as the texel
                    // beyond may belong to a neighbour.
                    if (x + 1 < right) steepestSeen = std::max(steepestSeen, std::abs(texel(x + 1, y) - texel(x, y)));
                    if (y + 1 < bottom) steepestSeen = std::max(steepestSeen, std::abs(texel(x, y + 1) - texel(x, y)));
                }
            // A blank box has no steps at all and would pass the test below, so some texels have
            // to lie inside the letter.
            EXPECT_GT(inked, 20) << static_cast<int>(character);
            EXPECT_LE(steepestSeen, steepest) << static_cast<int>(character);
        }
    }
}

TEST_F(UiTest, PanelsAndTextsShareABatchAndFillsCutThem) {
    Image& bar = AddPanel(canvas, "", place::At(place::bottomLeft, {}, {400, 40}), Color::red);
    AddText(canvas, "Hi", place::Fill());
    bar.SetFill(0.25f);
    Painter painter;
    painter.PaintCanvases(1920, 1080);
    EXPECT_EQ(painter.batches.size(), 1u);
    // A quarter of 400 is 100, and the bar starts at the left edge, so its cut edge lies at x =
    // 100.
    EXPECT_FLOAT_EQ(painter.vertices.at(2).position.x, 100);

    // NaN fails every comparison, so std::clamp alone would let it through into the vertices.
    bar.SetFill(NAN);
    EXPECT_EQ(bar.Fill(), 0);
}

} // namespace
} // namespace tolvenar
