/*
 * Builds the settings page from cards for graphics, display, sound and profile, and adds its
 * button to the main, offline and pause menus. The controls call EditPostEffects, which sits with
 * the managers and gets hold of the value texts to write the current state into them. Showing the
 * page loads the settings and the name, and hiding it saves the preferences. The function looks up
 * several components on the managers without a check, so these must be there first, and it has to
 * run before the menus are built from their entry lists.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/menus/pages/SettingsWidgets.h"
#include "content/sound/Sounds.h"
#include "engine/platform/Preferences.h"
#include "game/screens/services/GamesService.h"
#include "game/screens/services/PlatformHandler.h"
#include "game/screens/settings/EditPostEffects.h"
#include "game/screens/settings/Pickers.h"
#include "game/world/sound/MusicManager.h"

namespace tolvenar {
namespace {

constexpr float cardHeight = 744, switchWidth = 140;

/// A card; returns the column for its rows.
SceneObject& AddSection(SceneObject& body, const std::string& title, Vec2 position, Vec2 size) {
    return AddColumn(kit::AddCard(body, place::At(place::topLeft, position, size), title), place::Fill(), theme::gap);
}

/// A button that is green while it reads "Yes" or "On".
class Lamp : public Component {
public:
    // The colour follows the label's text after each frame, so whoever changes the text need not
    // know about the lamp. A text other than "Yes" or "On", the empty one at the start included,
    // gives steel.
    void OnAfterFrame() override {
        const Button& button = *object.Get<Button>();
        button.image->color = button.label->text == "Yes" || button.label->text == "On" ? theme::go : palette::steel;
    }
};

// Returns the button's label, still empty, for the owner of the setting to fill in.
Text& AddSwitch(SceneObject& column, const std::string& label, float width, kit::Action flip) {
    Button& button = AddButtonRow(column, label, width, switchWidth, std::move(flip));
    button.object.Add<Lamp>();
    button.object.Find("Base")->Get<Image>()->color = button.label->outlineColor = theme::dark;
    return *button.label;
}

void AddEffects(const Page& page, EditPostEffects& settings) {
    constexpr float width = 530, inner = width - 2 * theme::padding;
    SceneObject& column = AddSection(page.body, "Graphics", {0, -10}, {width, cardHeight});
    // `flip` is captured by value, since the parameter is gone when the click comes. `settings` is
    // a component that lives on with the managers, so a reference will do.
    const auto add = [&](const std::string& label, void (EditPostEffects::*flip)()) -> Text& {
        return AddSwitch(column, label, inner, [&settings, flip] { (settings.*flip)(); });
    };
    settings.useShadowsText = add("Shadows", &EditPostEffects::ToggleShaddows);
    settings.useAntiAliasingText = add("Anti-aliasing", &EditPostEffects::ToggleAntiAliasing);
    settings.useBloomText = add("Bloom", &EditPostEffects::ToggleBloom);
    settings.useMotionBlurText = add("Motion blur", &EditPostEffects::ToggleMotionBlur);
    settings.useAmbientOcclusionText = add("Ambient occlusion", &EditPostEffects::ToggleAmbientOcclusion);

    // Decals has a component of its own, which works on the named preference; EditPostEffects has
    // no part in this switch.
    auto& decals = settings.object.Add<EditPlayerPrefOption>();
    decals.PlayerPrefToEdit = "Decals";
    decals.text = AddSwitch(column, "Decals", inner, [&decals] { decals.Toggle(); });
}

void AddDisplay(const Page& page, EditPostEffects& settings) {
    constexpr float width = 620, inner = width - 2 * theme::padding;
    // The cards stand 28 apart: Graphics ends at 530 and this one starts at 558, ends at 1178, and
    // Sound follows at 1206.
    SceneObject& column = AddSection(page.body, "Display", {558, -10}, {width, cardHeight});
    settings.useVSyncText = AddSwitch(column, "Vertical sync", inner, [&settings] { settings.ToggleVSync(); });
    settings.useFullscreenText = AddSwitch(column, "Full screen", inner, [&settings] { settings.ToggleFullscreen(); });
    settings.curResolutionText =
        AddStepperRow(column, "Size", inner, 220, [&settings](bool up) { settings.ChangeResolution(up); }).value;
    settings.curMonitorText =
        AddStepperRow(column, "Monitor", inner, 220, [&settings](bool up) { settings.ChangeDisplay(up); }).value;
    AddText(column, "A change of monitor takes effect at the next start.", place::Sized({inner, 88}),
            theme::Paragraph(30), theme::quiet);
    // Stepping through the sizes only calls ChangeResolution; ApplyResolution is called from this
    // button alone.
    settings.applyResolutionButton = kit::AddButton(column, "Apply", place::Sized({320, 88}),
                                                    [&settings] { settings.ApplyResolution(); }, {theme::go, "check"});
}

void AddSoundAndProfile(const Page& page, EditPostEffects& settings) {
    constexpr float x = 1206, width = 554, inner = width - 2 * theme::padding;
    SceneObject& column = AddSection(page.body, "Sound", {x, -10}, {width, 416});
    // Search::All is there to find the manager wherever it sits among the children. The result is
    // used at once, so there has to be one.
    MusicManager& music = *settings.object.GetInChildren<MusicManager>(Search::All);
    settings.musicSource = music.music;
    const auto add = [&](const std::string& label, std::function<void(float)> also) -> Slider& {
        Slider& slider =
            kit::AddSlider(kit::AddLabelledRow(column, label, inner, 240), label, place::Fill(0, 0, 10, 0));
        // `also` may be empty, as for the game music, and is then left out. ChangedVolumes is
        // added to each slider, so the music manager hears of every change.
        if (also) slider.onChanged = std::move(also);
        slider.onChanged.Add([&music](float) { music.ChangedVolumes(); });
        return slider;
    };
    music.gameSounds = add("Effects", [](float value) {
        // The slider's value is a share of the full volume: 0.5 gives half of fullMasterVolume.
        EditPostEffects::ChangeMasterVolume(value * EditPostEffects::fullMasterVolume);
        MenuSounds::Play(sounds::Tick); // to judge it by
    });
    music.menuMusic = add("Menu music", [&settings](float value) {
        settings.ChangeMusicVolume(value * EditPostEffects::fullMusicVolume);
    });
    music.gameMusic = add("Game music", {});

    // Sound reaches from 10 down to 426, and this card from 450 down by 744 - 440 = 304 to 754,
    // level with the lower edge of the taller cards.
    SceneObject& profile = AddSection(page.body, "Profile", {x, -450}, {width, cardHeight - 440});
    InputField& name = kit::AddField(profile, "Profile name", place::Sized({inner, theme::rowHeight}), 16);
    MobileHandler& platform = *settings.object.Get<MobileHandler>();
    name.onEndEdit = [&platform](const std::string& typed) {
        // Saved before the load starts, so that the load can already find the new name.
        EditPostEffects::SaveName(typed);
        platform.Start(platform.LoadImageAndName());
    };
    // Filled in again at each showing, as the name may have changed meanwhile. Add keeps the
    // handler that AddSettingsPage set for the scrim.
    page.root.Get<Showing>()->onShown.Add([&name] { name.SetText(Preferences::GetString(GamesService::userNameKey)); });

    constexpr const char* avatarKey = "Avatar";
    auto& avatar = settings.object.Add<ImageUiSwitch>();
    GamesService& service = *settings.object.Get<GamesService>();
    avatar.loop = true;
    avatar.options = settings.object.Get<GameManager>()->bixelIcons;
    // The stored index may not fit the present list of icons: with 5 icons, a stored 7 falls back
    // to 0. The list itself must not be empty, since the next line reads from it.
    avatar.curId = avatar.options.HasIndex(Preferences::GetInt(avatarKey)) ? Preferences::GetInt(avatarKey) : 0;
    service.avatar = avatar.options[avatar.curId];
    // The handler uses avatar.i, which is only set below, because its picture goes inside the row
    // made here. That is in time, as the handler first runs at a click.
    const Stepper stepper = AddStepperRow(profile, "Avatar", inner, 110, [&avatar, &service, &platform](bool up) {
        up ? avatar.Increase() : avatar.Decrease();
        Preferences::SetInt(avatarKey, avatar.curId);
        service.avatar = avatar.i->picture;
        platform.Start(platform.LoadImageAndName());
    });
    avatar.i = AddPicture(stepper.value.object, "Avatar", place::Sized({84, 84}));
}

} // namespace

void pages::Settings(MenuBuilder& menus) {
    const Page page = AddSettingsPage(menus, settingsId, "Settings");
    auto& settings = menus.managers.Add<EditPostEffects>();
    page.root.Get<Showing>()->onShown.Add([&settings] { settings.InitialLoad(); });
    // The handlers above only set values; saving once as the page closes spares a write for every
    // step.
    page.root.Get<Showing>()->onHidden = Preferences::Save;
    AddEffects(page, settings);
    AddDisplay(page, settings);
    AddSoundAndProfile(page, settings);
    // AddEffects must have run, since it sets this text. The text lies inside its button, so the
    // search goes up through the parents.
    menus.SetFirstSelected(settingsId, *settings.useShadowsText->object.GetInParents<Button>());
    ControlSettings(menus, AddRow(page.body, place::Band(place::bottom, 0, 100), 28));

    const MenuEntry entry{"Settings", menus.Opens(settingsId), {palette::steel, "gear"}};
    // The list holds pointers, so the entry lands in the menus' own lists and not in copies.
    for (List<MenuEntry>* entries : {&menus.mainEntries, &menus.offlineEntries, &menus.pauseEntries})
        entries->Add(entry);
}

} // namespace tolvenar
