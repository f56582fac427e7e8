/*
 * Keeps each picture as a function that makes its pixels, and runs it when they are first needed.
 * `MakeAhead` runs it on another thread instead, and `Collect` later takes the result in on the
 * asking thread. Pixels may be let go and made again, while the size stays known. Uploaded copies
 * are tracked through weak pointers, so the list keeps no picture alive.
 */
#include "engine/render/Picture.h"

#include "engine/core/Assets.h"
#include "engine/core/Parallel.h"
#include "engine/render/PictureFiles.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <future>
#include <map>
#include <optional>
#include <stdexcept>

namespace tolvenar {
namespace {

constexpr int channels = 4;

Pixels Decode(std::string_view file) {
    Pixels pixels;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &pixels.width, &pixels.height, nullptr, channels),
        &stbi_image_free);
    if (!bytes) throw std::runtime_error("a built-in picture is damaged");
    pixels.rgba.assign(bytes.get(), bytes.get() + static_cast<std::ptrdiff_t>(pixels.width) * pixels.height * channels);
    return pixels;
}

/// The pictures that may hold a copy of the renderer's.
std::vector<std::weak_ptr<void>>& Uploaders() {
    static std::vector<std::weak_ptr<void>> uploaders;
    return uploaders;
}

} // namespace

bool Pixels::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, channels, rgba.data(), width * channels) != 0;
}

bool SaveJpeg(const Pixels& pixels, const std::string& path) {
    constexpr int quality = 91; // percent; above 90 the colours keep their full resolution
    return stbi_write_jpg(path.c_str(), pixels.width, pixels.height, channels, pixels.rgba.data(), quality) != 0;
}

Picture PictureAsset(const std::string& name) {
    // The asset is read at once; only the decoding waits, or moves to another thread with
    // `MakeAhead`.
    return Picture([file = Assets::Read(name)] { return Decode(file); });
}

struct Picture::Shared {
    struct Made {
        Pixels pixels;
        std::shared_ptr<const void> finished;
    };

    /// Takes in what was made ahead, if anything is.
    void Collect() {
        if (!ahead.valid()) return;
        // Waits for the other thread if it is still busy, and rethrows what the maker threw. It
        // also leaves `ahead` invalid, so a result is taken in once.
        Made made = ahead.get();
        pixels = std::move(made.pixels);
        finished = std::move(made.finished);
        size = {pixels->width, pixels->height};
    }

    std::function<Pixels()> make;
    std::optional<Pixels> pixels;
    std::shared_ptr<const void> finished;
    std::future<Made> ahead;
    std::pair<int, int> size{-1, -1}; // known once the pixels were first made
    std::shared_ptr<void> uploaded;
};

Picture::Picture(std::function<Pixels()> make) : shared(std::make_shared<Shared>(std::move(make))) {}

Picture Picture::Icon(const std::string& name) {
    static std::map<std::string, Picture> icons;
    Picture& icon = icons[name];
    // A new entry in the map is an empty picture, so each name is read the first time only.
    if (!icon) icon = PictureAsset("icons/" + name + ".png");
    return icon;
}

const Pixels& Picture::GetPixels() const {
    // Comes before making, so that work already under way is awaited and not done twice.
    if (!shared->pixels) shared->Collect();
    if (!shared->pixels) {
        shared->pixels = shared->make();
        shared->size = {shared->pixels->width, shared->pixels->height};
    }
    return *shared->pixels;
}

std::pair<int, int> Picture::Size() const {
    if (shared->size.first < 0) GetPixels();
    return shared->size;
}

void Picture::MakeAhead(Finish finish) const {
    if (shared->pixels || shared->ahead.valid() || shared->uploaded) return;
    // The task gets its own copy of `make` and never touches `shared`, which therefore needs no
    // lock. A future from `std::async` waits in its destructor, so dropping the last holder of a
    // picture can block until the task ends.
    shared->ahead = std::async(std::launch::async, [make = shared->make, finish = std::move(finish)] {
        YieldToFrames();
        Shared::Made made{make(), nullptr};
        if (finish) made.finished = finish(made.pixels);
        return made;
    });
}

std::shared_ptr<const void> Picture::TakeFinished() const {
    shared->Collect();
    return std::exchange(shared->finished, nullptr);
}

// Ends the life of the reference that `GetPixels` returned.
void Picture::LetPixelsGo() const { shared->pixels.reset(); }

std::shared_ptr<void>& Picture::Uploaded() const {
    if (!shared->uploaded) {
        auto& uploaders = Uploaders();
        // Dead entries are swept only when the list would have to grow: with 8 of 8 places taken
        // and 3 expired, 5 remain and the new one fits.
        if (uploaders.size() == uploaders.capacity())
            std::erase_if(uploaders, [](const auto& each) { return each.expired(); });
        uploaders.push_back(shared);
    }
    return shared->uploaded;
}

void Picture::LetUploadsGo(const std::function<bool(const void*)>& keep) {
    std::erase_if(Uploaders(), [&](const std::weak_ptr<void>& each) {
        // The lock keeps the picture alive while `keep` judges its upload.
        const auto picture = std::static_pointer_cast<Shared>(each.lock());
        if (!picture) return true;
        if (!picture->uploaded) return true; // it joins again with its next copy
        if (keep(picture->uploaded.get())) return false;
        picture->uploaded.reset();
        return true;
    });
}

} // namespace tolvenar
