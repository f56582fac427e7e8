#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvenar {

/// Red, green, blue and alpha bytes, top row first; alpha is not premultiplied.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    static Pixels Blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    }

    /// False when the file could not be written.
    bool SavePng(const std::string& path) const;
};

/// A shared image whose pixels are made when they are first needed, so a game that draws nothing never pays for them.
/// Once the renderer holds its own copy they are let go, and made again if they are wanted. A default one is absent.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::function<Pixels()> make);
    /// "heart" for assets/icons/heart.svg. The same name gives the same picture.
    static Picture Icon(const std::string& name);

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Picture&) const = default;
    const Pixels& GetPixels() const;
    /// What the renderer makes of the pixels for its own copy, on the core that made them.
    using Finish = std::function<std::shared_ptr<const void>(const Pixels&)>;
    /// Starts making the pixels on another core, for a frame soon to come that would otherwise wait for them, and then
    /// what `finish` makes of them. The recipe must then be safe to run beside the game. Does nothing when they are
    /// made, being made or held by the renderer.
    void MakeAhead(Finish finish = {}) const;
    /// What the `finish` of MakeAhead made, waiting for it if need be, once; null when nothing was finished ahead.
    std::shared_ptr<const void> TakeFinished() const;
    /// Width and height, without keeping the pixels for them.
    [[nodiscard]] std::pair<int, int> Size() const;
    /// Frees the pixels until they are next wanted.
    void LetPixelsGo() const;
    /// Where the renderer keeps its own copy, which lives as long as the picture unless let go of.
    std::shared_ptr<void>& Uploaded() const;
    /// Lets go of the renderer's copies that `keep` refuses, in every picture.
    static void LetUploadsGo(const std::function<bool(const void*)>& keep);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace tolvenar
