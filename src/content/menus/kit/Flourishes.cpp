/*
 * Gives the menus their movement, their sounds and their hints of which button to press. The
 * animated components work frame by frame on the rect, group or text of their own object, and the
 * pop and the entrance start again when that object is enabled. MenuSounds plays through one
 * shared instance, which TextCue uses too. BindingHint looks a binding up for the device in use
 * and shows it as either a picture or a short name.
 */
#include "content/menus/kit/Flourishes.h"

#include "content/menus/kit/Theme.h"
#include "content/sound/Sounds.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/match/menu/ResetChildrenOnDisable.h"

namespace tolvenar {

namespace {

std::optional<Binding> BindingInUse(std::string_view action, AxisRange range) {
    const Device device = BindingHint::DeviceInUse();
    if (device == Device::Touch) return {};
    const auto binding = InputActions::Find(device, action, range);
    // A gamepad binding is final, even when there is none. On a keyboard an unbound action is
    // looked up on the mouse as well, since the two are used together.
    return binding || device == Device::Gamepad ? binding : InputActions::Find(Device::Mouse, action, range);
}

std::string ShortName(const Binding& binding) {
    constexpr std::pair<std::string_view, const char*> shorter[] = {
        {"Left Shift", "Shift"},       {"Left Ctrl", "Ctrl"},
        {"Left Alt", "Alt"},           {"Left Trigger", "LT"},
        {"Right Trigger", "RT"},       {"Left Shoulder", "LB"},
        {"Right Shoulder", "RB"},      {"Left Stick Press", "LS"},
        {"Right Stick Press", "RS"},   {"Middle Mouse Button", "Mouse 3"},
        {"Mouse Button 4", "Mouse 4"}, {"Mouse Button 5", "Mouse 5"}};
    std::string name = binding.ElementName();
    for (const auto& [full, brief] : shorter)
        if (name == full) return brief;
    return name;
}

/// Absent for whatever is named instead.
Picture GlyphOf(const Binding& binding) {
    if (binding.element == InputElement(MouseButton::Left)) return Picture::Icon("hud/mouse-left");
    return binding.element == InputElement(MouseButton::Right) ? Picture::Icon("hud/mouse-right") : Picture();
}

} // namespace

void MenuSounds::Play(const AudioClip& clip) {
    if (!instance) return;
    // Sources are kept and matched by the address of their clip, so each clip gets one source at
    // its first use, and the clip has to outlive it.
    for (const auto& source : instance->object.GetAll<AudioSource>())
        if (source->clip == &clip) return source->Play();
    AddSound(instance->object, clip, {.positional = false}).Play();
}

Entrance& Entrance::AddTo(SceneObject& object) {
    object.Add<UiGroup>();
    object.Add<ResetChildrenOnDisable>(); // in case it is hidden half-way
    return object.Add<Entrance>();
}

Routine Entrance::Enter() {
    constexpr float duration = 0.22f, rise = 24;
    const Ref<UiRect> rect = object.Get<UiRect>();
    const float restY = rect->position.y;
    for (float t = 0; t < 1; co_await NextFrame()) {
        t += Time::UnscaledDelta() / duration;
        // What is left of the way shrinks as a square: at half time it is 0.25, so alpha is 0.75
        // and the rect is 6 units low. The clamp makes the last step land exactly on the resting
        // state.
        const float left = (1 - Clamp01(t)) * (1 - Clamp01(t));
        object.Get<UiGroup>()->alpha = 1 - left;
        rect->position.y = restY - rise * left;
        object.SetLocalScale(Lerp(1, startScale, left));
    }
}

void Sway::OnFrame() {
    const float angle = Time::UnscaledNow() * 2 + phase, wanted = height * std::sin(angle);
    // Adds just the change since the last frame, so the rect bobs about wherever other code puts
    // it. If lift was 2 and 3 is wanted, it moves by 1.
    object.Get<UiRect>()->position.y += wanted - std::exchange(lift, wanted);
    object.SetLocalEuler({0, 0, tilt + rock * std::cos(angle)});
}

void TextCue::OnAfterFrame() {
    constexpr float popTime = 0.2f, popScale = 1.35f;
    if (const std::string& text = object.Get<Text>()->text; text != shown) {
        shown = text;
        age = 0;
        if (backdrop) backdrop->SetActive(!text.empty());
        if (const AudioClip* clip = soundFor && !text.empty() ? soundFor(text) : nullptr) MenuSounds::Play(*clip);
    }
    // The age starts at 1, past the pop time, so nothing moves until the text first changes.
    if (age >= popTime) return;
    age += Time::UnscaledDelta();
    object.SetLocalScale(Lerp(popScale, 1, SmoothStep(age / popTime)));
}

void BindingHint::AddTo(SceneObject& parent, const Placement& placement, std::string action) {
    SceneObject& hint = AddText(parent, "", placement, theme::Heading(34), theme::text).object;
    AddPicture(hint, "Glyph", place::Sized({54, 54}));
    hint.Add<BindingHint>().action = std::move(action);
}

Device BindingHint::DeviceInUse() {
    const Device last = Input::LastActiveDevice();
    return last == Device::Gamepad || last == Device::Touch ? last : Device::Keyboard;
}

std::string BindingHint::NameFor(std::string_view action, AxisRange range) {
    const auto binding = BindingInUse(action, range);
    return binding ? ShortName(*binding) : "";
}

void BindingHint::OnFrame() {
    const Device device = DeviceInUse();
    // Looks the binding up only when the device changes. OnEnable resets shownFor, so showing the
    // hint again also picks up a changed binding.
    if (std::exchange(shownFor, static_cast<int>(device)) == static_cast<int>(device)) return;
    const auto binding = BindingInUse(action, AxisRange::Full);
    const Picture glyph = binding ? GlyphOf(*binding) : Picture();
    object.GetInChildren<Image>()->picture = glyph;
    // The name stays empty when there is a glyph, so the two do not overlap.
    object.Get<Text>()->text = binding && !glyph ? ShortName(*binding) : "";
}

} // namespace tolvenar
