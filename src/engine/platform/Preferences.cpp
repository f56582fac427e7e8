#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/UserFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

namespace tolvenar::Preferences {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view fileName = "preferences.json";

Values values;
/// What this copy of the game has set or deleted since it last saved. Only these are written over what is on the
/// disk, so that two copies on one profile keep each other's changes.
std::set<std::string, std::less<>> changed;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    if (added || entry->second != value) changed.emplace(key);
    entry->second = value;
}

template <class Number>
Number ParseNumber(const Json& json) {
    const double number = json;
    if (number < std::numeric_limits<Number>::lowest() || number > std::numeric_limits<Number>::max())
        throw std::out_of_range("number too large");
    return static_cast<Number>(number);
}

/// Throws when the text is not an object; a key of another kind is left out, and the rest kept.
Values Parse(const Json& json) {
    Values parsed;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        try {
            if (value.is_number_integer())
                parsed[key] = ParseNumber<int>(value);
            else if (value.is_number_float())
                parsed[key] = ParseNumber<float>(value);
            else
                parsed[key] = value.get<std::string>();
        } catch (const std::exception&) {
            Log::Warning("The stored setting \"{}\" is not one the game can read, so it is left out.", key);
        }
    }
    return parsed;
}

} // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) Set(key, value); // the file could not hold anything else
}

void AddInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{GetInt(key)} + amount;
    SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

bool HasKey(std::string_view key) { return values.contains(key); }

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Load() {
    values.clear();
    changed.clear();
    UserFiles::Load(fileName, [](const std::string& text) { values = Parse(Json::parse(text)); });
}

void Save() {
    if (changed.empty()) return;
    // Another copy of the game may have saved since; without a readable file, this copy's own values stand.
    Values merged = values;
    UserFiles::Load(fileName, [&merged](const std::string& text) { merged = Parse(Json::parse(text)); });
    for (const std::string& key : changed) {
        if (const auto own = values.find(key); own != values.end())
            merged.insert_or_assign(key, own->second);
        else
            merged.erase(key);
    }
    Json json = Json::object();
    for (const auto& [key, value] : merged) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    if (UserFiles::Save(fileName, json.dump(2, ' ', false, Json::error_handler_t::replace))) changed.clear();
}

} // namespace tolvenar::Preferences
