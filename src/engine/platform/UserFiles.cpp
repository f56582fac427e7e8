/*
 * Loads and saves small named texts in one folder, or in memory when the folder is empty.
 * `UseFolder` chooses the place and starts from a blank `store`, which all other calls share. A
 * file that its parser rejects is moved aside, so that the next `Save` cannot overwrite it.
 * Writing goes through a draft that replaces the old file in one step. Troubles are logged and
 * also collected for the player, until `TakeUnshownTrouble` hands them over.
 */
#include "engine/platform/UserFiles.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace tolvenar::UserFiles {
namespace {

namespace fs = std::filesystem;

struct Store {
    // Empty means that nothing touches the disk and `memory` is used instead.
    fs::path folder;
    std::map<std::string, std::string, std::less<>> memory;
    std::set<std::string, std::less<>> untouchable; ///< damaged files that could not be moved
    // Set by the first failed save and cleared only by `UseFolder`, so a full disk is not reported
    // at every save.
    bool failureReported = false;
    std::string unshown; ///< for the player, who sees it on the title
};

Store store;

/// Logs the details, and keeps a short line for the player to see.
template <class... Args>
void Report(std::string_view told, fmt::format_string<Args...> logged, Args&&... args) {
    Log::Warning(logged, std::forward<Args>(args)...);
    // A sentence still waiting to be shown is not added twice: two damaged files give the player
    // one line but the log two.
    if (store.unshown.find(told) == std::string::npos)
        store.unshown += store.unshown.empty() ? told : " " + std::string(told);
}

fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, since it would make the folder depend on where the game was
    // started.
    return value != nullptr && value[0] == '/' ? fs::path(value) : fs::path();
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("unreadable");
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keeps the damaged file under a free name, as a rename would silently replace an earlier copy.
// With "a.json.damaged" already there, the next becomes "a.json.damaged2".
void SetAside(std::string_view name) {
    const fs::path path = store.folder / name;
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = path.string() + ".damaged" + std::to_string(copy);
    fs::rename(path, aside, error);
    // The damaged file is still in its place. From now on `Load` skips it and `Save` refuses the
    // name, so its contents survive.
    if (error) store.untouchable.emplace(name);
    Report("Your saved settings were damaged, so the defaults are used.",
           "{} could not be read, so the defaults are used. It is kept as {}.", path.string(),
           (error ? path : aside).filename().string());
}

/// Returns only once the text is on the disk, so that a power cut after the rename cannot leave an empty file.
std::error_code WriteThrough(const fs::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return {errno, std::generic_category()};
    // The order matters: `fflush` moves the text from the program to the system, and `fsync` from
    // there to the disk. The first failure stops the chain.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // Taken before `fclose`, which may overwrite `errno`. The file is closed in either case, and
    // the earlier error wins.
    const int writeError = written ? 0 : errno;
    const int closeError = std::fclose(file) == 0 ? 0 : errno;
    return {writeError != 0 ? writeError : closeError, std::generic_category()};
}

std::error_code Replace(const fs::path& path, std::string_view text) {
    // Two running games may share a profile, so each writes a draft of its own.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".new";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = WriteThrough(draft, text);
    // Draft and target share a folder and so a file system, where a rename swaps the file in one
    // step. A reader finds the old text or the new, never half of one.
    if (!error) fs::rename(draft, path, error);
    // Each step runs only if those before it succeeded, so on failure the old file is untouched
    // and just the draft has to go.
    if (error) std::remove(draft.c_str());
    return error;
}

} // namespace

bool IsValidProfileName(std::string_view profile) {
    constexpr std::size_t longest = 64;
    // Neither dots nor slashes pass, so a name cannot lead out of the profiles folder. The empty
    // name is valid and means the main profile. The character is unsigned because `isalnum` is
    // undefined for negative values.
    return profile.size() <= longest &&
           std::ranges::all_of(profile, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

fs::path ProfileFolder(std::string_view profile) {
    if (!IsValidProfileName(profile)) throw std::invalid_argument("not a profile name");
    fs::path config = AbsolutePathIn("XDG_CONFIG_HOME");
    if (config.empty()) {
        const fs::path home = AbsolutePathIn("HOME");
        // With neither variable usable the path is empty, which `UseFolder` takes as keeping
        // everything in memory.
        if (home.empty()) return {};
        config = home / ".config";
    }
    // The profile "anna" gets "tolvenar/profiles/anna" below the configuration folder.
    return profile.empty() ? config / "tolvenar" : config / "tolvenar" / "profiles" / profile;
}

void UseFolder(fs::path folder) {
    store = {};
    store.folder = std::move(folder);
}

void Load(std::string_view name, const std::function<void(const std::string&)>& parse) {
    if (store.folder.empty()) {
        if (const auto file = store.memory.find(name); file != store.memory.end()) parse(file->second);
        return;
    }
    std::error_code error;
    // An absent file is no trouble: `parse` is not called, and the caller keeps what it had.
    if (store.untouchable.contains(name) || !fs::exists(store.folder / name, error)) return;
    try {
        // `parse` reports damage by throwing, so it should change the caller's data only once all
        // of the text has been understood.
        parse(ReadWhole(store.folder / name));
    } catch (const std::exception&) {
        SetAside(name);
    }
}

bool Save(std::string_view name, std::string_view text) {
    if (store.folder.empty()) {
        store.memory[std::string(name)] = text;
        return true;
    }
    // A file that could not be moved aside counts as a failed save, without any attempt to write.
    const std::error_code error = store.untouchable.contains(name) ? std::make_error_code(std::errc::file_exists)
                                                                   : Replace(store.folder / name, text);
    if (error && !store.failureReported) {
        store.failureReported = true;
        Report("Settings and progress cannot be saved. They last until you quit.",
               "Settings and progress cannot be saved in {} ({}). They last until you quit.", store.folder.string(),
               error.message());
    }
    return !error;
}

std::optional<std::string> TakeUnshownTrouble() {
    if (store.unshown.empty()) return std::nullopt;
    // Leaves the text empty, so each trouble is handed over once.
    return std::exchange(store.unshown, {});
}

} // namespace tolvenar::UserFiles
