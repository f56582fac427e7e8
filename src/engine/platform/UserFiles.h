#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The small files that the game keeps for its player. They live in memory until `UseFolder` is called, so tests
/// and benchmarks cannot touch anyone's real settings.
namespace tolvenar::UserFiles {

/// Letters, digits, '-' and '_' only: the name becomes a folder.
bool IsValidProfileName(std::string_view profile);
/// The profile's folder under the user's XDG configuration; the empty name is the default profile.
/// Empty when the user has no home.
std::filesystem::path ProfileFolder(std::string_view profile);

/// An empty path starts afresh in memory.
void UseFolder(std::filesystem::path folder);

/// Hands the file's text to `parse`, if there is a file. When `parse` throws, the file counts as damaged: it is
/// moved out of the way, never overwritten, and the player is told.
void Load(std::string_view name, const std::function<void(const std::string&)>& parse);

/// Replaces the file in one step, or not at all. The first failure is reported to the player, and play goes on.
bool Save(std::string_view name, std::string_view text);

/// What went wrong with the files that the player has not been shown yet: a damaged file set aside, or a folder
/// that cannot be written. Each is handed out once.
std::optional<std::string> TakeUnshownTrouble();

} // namespace tolvenar::UserFiles
