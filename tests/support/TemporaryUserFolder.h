/*
 * Makes a uniquely named folder under the system's temporary directory, points `UserFiles` at it,
 * and undoes both on destruction. Copying is ruled out because two owners would remove the same
 * folder.
 */
#pragma once

#include "engine/platform/UserFiles.h"

#include <unistd.h>

#include <fstream>

namespace tolvenar {

/// Puts the player's files into a real, empty folder for as long as it lives.
class TemporaryUserFolder {
public:
    TemporaryUserFolder() { UserFiles::UseFolder(path); }
    TemporaryUserFolder(const TemporaryUserFolder&) = delete;
    TemporaryUserFolder& operator=(const TemporaryUserFolder&) = delete;
    ~TemporaryUserFolder() {
        // Moves the game off the folder before it is deleted. The error code keeps a failed
        // removal from throwing out of the destructor.
        UserFiles::UseFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    void Write(std::string_view name, std::string_view text) const { std::ofstream(path / name) << text; }
    std::string Read(std::string_view name) const {
        std::ifstream file(path / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    static std::filesystem::path Make() {
        std::string pattern = std::filesystem::temp_directory_path() / "tolvenar-test-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's in place, so `pattern` then names the new
        // folder.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::filesystem::path path = Make();
};

} // namespace tolvenar
