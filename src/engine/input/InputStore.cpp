/*
 * Keeps the input settings as JSON in a user file. `Write` stores enum values as plain numbers, so
 * renumbering an enum changes what existing files mean. `Read` checks each number and throws on
 * the first bad entry, so that settings are taken over whole or not at all. The field names and
 * type strings on the two sides must match.
 */
#include "engine/input/InputStore.h"

#include "engine/platform/UserFiles.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tolvenar::InputStore {
namespace {

using Json = nlohmann::json;

constexpr std::string_view fileName = "controls.json";

template <class Enum>
Enum ParseEnum(const Json& json, Enum last) {
    const int number = json.get<int>();
    // Checked before the cast, so no value beyond `last` gets into the program, where codes are
    // used as enum values.
    if (number < 0 || number > static_cast<int>(last)) throw std::out_of_range("unknown control");
    return static_cast<Enum>(number);
}

template <class Enum>
Enum ParseCode(const Json& json) {
    // `Count` itself is refused: for keys 231 is the highest code accepted and 232 throws. Unnamed
    // codes in between pass, since such keys can be bound.
    return ParseEnum(json, static_cast<Enum>(static_cast<int>(Enum::Count) - 1));
}

InputElement ParseElement(const Json& json) {
    const Json& code = json.at("code");
    const std::string type = json.at("type");
    if (type == "key") return ParseCode<Key>(code);
    if (type == "mouse button") return ParseCode<MouseButton>(code);
    if (type == "mouse axis") return ParseCode<MouseAxis>(code);
    if (type == "gamepad button") return ParseCode<GamepadButton>(code);
    if (type == "gamepad axis") return ParseCode<GamepadAxis>(code);
    // Any other type is read as a touch control, which also needs a name; `at` throws if it is
    // absent.
    return TouchControl{ParseEnum(code, TouchControl::Kind::Motion), json.at("name")};
}

// `Write` picks one of these overloads by the type the element holds. Each type string must be one
// that `ParseElement` compares with, except for touch, its fallback.
Json Describe(Key key) { return {{"type", "key"}, {"code", key}}; }
Json Describe(MouseButton button) { return {{"type", "mouse button"}, {"code", button}}; }
Json Describe(MouseAxis axis) { return {{"type", "mouse axis"}, {"code", axis}}; }
Json Describe(GamepadButton button) { return {{"type", "gamepad button"}, {"code", button}}; }
Json Describe(GamepadAxis axis) { return {{"type", "gamepad axis"}, {"code", axis}}; }
Json Describe(const TouchControl& touch) { return {{"type", "touch"}, {"code", touch.kind}, {"name", touch.name}}; }

float ParseSensitivity(const Json& json) {
    constexpr double highest = 100;
    const double sensitivity = json;
    // Zero is refused and 100 is still allowed. The test runs on the double, before a huge number
    // could overflow the float.
    if (sensitivity <= 0 || sensitivity > highest) throw std::out_of_range("sensitivity out of range");
    return static_cast<float>(sensitivity);
}

InputSettings Parse(const Json& json) {
    InputSettings settings;
    settings.mouseSensitivity = ParseSensitivity(json.at("mouseSensitivity"));
    settings.touchSensitivity = ParseSensitivity(json.at("touchSensitivity"));
    // `get_ref` throws unless this is an array. A plain loop would accept null as an empty list
    // and silently leave the player without bindings.
    for (const Json& entry : json.at("bindings").get_ref<const Json::array_t&>()) {
        settings.bindings.push_back({.action = entry.at("action"),
                                     .element = ParseElement(entry.at("element")),
                                     .range = ParseEnum(entry.at("range"), AxisRange::Negative),
                                     .elementRange = ParseEnum(entry.at("elementRange"), AxisRange::Negative),
                                     .inverted = entry.at("inverted"),
                                     .isProtected = entry.at("protected")});
    }
    return settings;
}

} // namespace

std::optional<InputSettings> Read() {
    std::optional<InputSettings> settings;
    // The assignment happens only after `Parse` has returned, so an exception midway leaves the
    // result empty. It also stays empty if the callback is not run.
    UserFiles::Load(fileName, [&](const std::string& text) { settings = Parse(Json::parse(text)); });
    return settings;
}

void Write(const InputSettings& settings) {
    // An explicit array, because a default `Json` is null: without bindings the file would then
    // hold null, which `Parse` rejects.
    Json bindings = Json::array();
    for (const Binding& binding : settings.bindings) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        bindings.push_back({{"action", binding.action},
                            {"element", std::visit([](const auto& which) { return Describe(which); }, binding.element)},
                            {"range", binding.range},
                            {"elementRange", binding.elementRange},
                            {"inverted", binding.inverted},
                            {"protected", binding.isProtected}});
    }
    const Json json = {{"mouseSensitivity", settings.mouseSensitivity},
                       {"touchSensitivity", settings.touchSensitivity},
                       {"bindings", bindings}};
    // Indented by two spaces. `dump` throws if a string, such as an action name, is not valid
    // UTF-8.
    UserFiles::Save(fileName, json.dump(2));
}

} // namespace tolvenar::InputStore
