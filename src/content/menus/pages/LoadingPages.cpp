/*
 * Builds two loading screens: the very first one, a scene step with logo, scenery and progress
 * bar, and the panel that the menus show during later loads. PaintFirstSceneAhead asks for the
 * first screen's picture and letters early, so it is only of use before that screen is drawn. The
 * panel's map name, mode, background and bar are handed to the game and menu managers, which can
 * then change them without searching the scene.
 */
#include "content/menus/Menus.h"
#include "content/menus/Pages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiPass.h"
#include "game/screens/SceneLoader.h"
#include "game/screens/widgets/SmallWidgets.h"

namespace tolvenar {
namespace {

// The loop in pages::Loading makes one text and one ad from each line, so a new tip needs nothing
// but a line here.
constexpr const char* tips[] = {
    "Santa is too big to follow you into small gaps.",
    "Every map hides a secret. Solve it, and something big wakes up on your side.",
    "Playing Santa? Grab a Bixel, then press again as the ring closes.",
    "Presents hold power-ups. Break them open!",
    "Hurt? Look for a heal station before you go back in.",
};

// One source for the picture, so that what is made ahead is the same picture that AddScenery shows
// by default.
Picture FirstScenery() { return kit::Icon("winter-night"); }

Image& AddScenery(SceneObject& parent, Picture picture = FirstScenery()) {
    // The picture reaches 2 units past each edge, so that no seam shows at the border of the
    // screen.
    Image& scenery = AddPicture(parent, "Scenery", place::Fill(-2), std::move(picture));
    scenery.fit = Image::Fit::Cover;
    return scenery;
}

void AddFirstScreen(Scene& scene) {
    SceneObject& canvas = scene.Add("Canvas").Add<Canvas>().object;
    AddScenery(canvas);
    kit::AddLogo(canvas, place::center, {0, 130}, 1.2f);
    auto& loader = canvas.Add<SceneLoader>();
    loader.pic = kit::AddBar(canvas, place::At(place::center, {0, -150}, {800, 48}), palette::red);
    loader.pic->SetFill(0);
}

} // namespace

List<SceneStep> LoadingSceneSteps() { return {AddFirstScreen}; }

void PaintFirstSceneAhead() {
    UiPass::MakeAhead(FirstScenery());
    // Nearly every text is made of these, and the first screens' texts wait for their glyphs.
    GlyphAtlas::PrepareAhead(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

void pages::Loading(MenuBuilder& menus) {
    SceneObject& panel = menus.AddMenuPanel(MenuManager::LOADSCREEN, "Loading", MenuBuilder::Depth::Loading);
    panel.Add<FocusScope>().modal = true;
    AddScenery(panel);
    // A second picture on top of the default one, empty at first, so the default shows until this
    // one is given something to cover it with.
    menus.game.loadingBg = AddScenery(panel, {});

    SceneObject& band =
        AddPanel(panel, "Band", place::Band(place::bottom, -2, 320, -2), theme::dark.WithAlpha(0.85f)).object;
    AddPanel(band, "Rim", place::Band(place::top, 0, 5), theme::rim);
    menus.game.loadMap = AddText(band, "", place::At(place::topLeft, {100, -30}, {1100, 120}),
                                 theme::Heading(110, place::left), theme::text);
    menus.game.loadMode = AddText(band, "", place::At(place::topRight, {-100, -62}, {600, 70}),
                                  theme::Heading(60, place::right), theme::accent);
    menus.menu.loadAmountPic = kit::AddBar(band, place::Band(place::bottom, 100, 48, 100), palette::red);
    AddText(band, "Loading", place::At(place::bottomRight, {-80, 30}, {170, 50}), theme::Heading(36, place::left),
            theme::text)
        .object.Add<Dots>();

    // The show runs on the managers, so that it carries on from one load to the next.
    auto& show = menus.managers.Add<AdShot>();
    for (const char* tip : tips) {
        // All tips share one spot, from 30 to 80 units above the band's lower edge and so just
        // under the bar, which begins at 100. Each starts hidden, or they would be drawn over one
        // another.
        Text& line =
            AddText(band, tip, place::At(place::bottomLeft, {104, 30}, {1480, 50}), theme::Body(34), theme::quiet);
        line.object.SetActive(false);
        show.ads.Add({{line.object}});
    }
}

} // namespace tolvenar
