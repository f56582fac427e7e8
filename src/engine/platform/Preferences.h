#pragma once

#include <string>
#include <string_view>

/// The player's stored settings and statistics, by key. A key that is absent, or holds another type, reads as the
/// fallback. Changes are written by `Save`, and when the game ends.
namespace tolvenar::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Counts a statistic up from its stored value, or from 0.
void AddInt(std::string_view key, int amount = 1);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Replaces all values by those in the current `UserFiles` folder.
void Load();
/// Costs nothing when nothing has changed.
void Save();

} // namespace tolvenar::Preferences
