/*
 * Runs the engine or the whole game off screen in fixed steps, and writes what it renders as PNG
 * files. RunGallery walks the registered families and gives each a new Gallery, whose constructor
 * starts a bare engine; Clear and LaunchGame swap between that and a game, so one of the two is
 * there for Run to step. Pictures pass through Wants, which compares the filter with the file
 * name, and end in Save, which alone writes and counts them.
 */
#include "Gallery.h"

#include "../Benchmarks.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UserFiles.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

namespace tolvenar {
namespace {

// A fixed step instead of the clock, so that a picture shows the same moment on a slow machine as
// on a fast one.
constexpr float frameTime = 1 / 60.f;

EngineOptions Offscreen() {
    return {.window = WindowOptions{.width = Gallery::width, .height = Gallery::height, .offscreen = true}};
}

/// Lower case, with dashes for all but letters and digits.
std::string Slug(std::string text) {
    for (char& letter : text) {
        // isalnum and tolower are undefined for negative values, which a plain char can hold for
        // bytes beyond ASCII.
        const auto byte = static_cast<unsigned char>(letter);
        letter = std::isalnum(byte) ? static_cast<char>(std::tolower(byte)) : '-';
    }
    return text;
}

} // namespace

// The filter goes through the same Slug as the file names, so "Lobby Maps" finds menus-lobby-maps.
Gallery::Gallery(std::filesystem::path folder, std::string family, std::string only)
    : folder(std::move(folder)), family(std::move(family)), only(Slug(std::move(only))) {
    Engine::drawsEachFrame = false;
    Clear();
}

std::string Gallery::FileName(std::string_view name) const { return Slug(fmt::format("{}-{}", family, name)); }

// Any part of the file name will do, the family included: "menus" asks for that whole family, and
// an empty filter for everything.
bool Gallery::Wants(std::string_view name) const { return FileName(name).find(only) != std::string::npos; }

void Gallery::Clear() {
    game.reset();
    engine.emplace(Offscreen());
}

void Gallery::LaunchGame() {
    // The bare engine and any earlier game must both be gone before the new game sets up an engine
    // of its own.
    engine.reset();
    game.reset();
    // Each launch meets a new player, so that no picture depends on which were taken before it.
    UserFiles::UseFolder({});
    // After the change of folder and before the game is built, so that the game starts from the
    // reloaded preferences.
    Preferences::Load();
    game.emplace(GameOptions{.engine = Offscreen()});
}

void Gallery::Run(float seconds) {
    // Rounds to whole frames but never below one: 0.4 seconds are 24 frames, 0.02 are one, and so
    // are 0.
    for (long frames = std::max(std::lround(seconds / frameTime), 1L); frames > 0; --frames)
        game ? game->Step(frameTime) : engine->Step(frameTime);
}

void Gallery::Press(std::string_view label) {
    constexpr int patience = 600; // frames
    // Looks before it steps, so a control that is already there costs no wait. After 600 frames,
    // ten seconds of game time, it throws, and as RunGallery catches nothing, the whole run ends.
    for (int frame = 0; !EventSystem::FindControl(label); ++frame) {
        if (frame == patience) throw std::runtime_error(fmt::format("no control reads \"{}\"", label));
        Run(0);
    }
    EventSystem::FindControl(label)->Submit();
    Run(0);
}

Camera& Gallery::Look(Vec3 from, Vec3 at) {
    constexpr int aboveAll = 1000;
    // One camera serves all looks until LookAway, so a field of view set through the returned
    // reference stays for the next look.
    if (!camera) camera = SceneObject::Create("Gallery camera").Add<Camera>();
    camera->depth = aboveAll;
    camera->object.SetPosition(from);
    camera->object.LookAt(at);
    return *camera;
}

void Gallery::LookAway() {
    if (camera) camera->object.DestroyNow();
    camera = nullptr;
}

void Gallery::Snap(std::string_view name) {
    if (Wants(name)) Save(name, Renderer::Current()->Capture(width, height));
}

void Gallery::Studio(const Template& model) {
    // Asks first, so that the prototype is not fetched for a picture nobody wants.
    if (Wants(model.Name())) Studio(model.Name(), model.Prototype());
}

void Gallery::Studio(std::string_view name, SceneObject& model) {
    constexpr int side = 400;
    if (!Wants(name)) return;
    std::vector<Pixels> views;
    for (const Vec2 angles : {Vec2{20, 8}, Vec2{90, 5}, Vec2{200, 15}, Vec2{-40, 45}})
        views.push_back(PhotographNow(model, {.width = side, .height = side, .yaw = angles.x, .pitch = angles.y}));
    Sheet(name, views, static_cast<int>(views.size()));
}

void Gallery::Sheet(std::string_view name, const std::vector<Pixels>& cells, int columns) {
    constexpr Color top = Color::Hex(0x86b4dc), bottom = Color::Hex(0xc9dbec);
    // The size of the first cell is taken for all, so there must be a first one, and the others
    // must match it.
    if (!Wants(name) || cells.empty()) return;
    const int count = static_cast<int>(cells.size()), across = cells[0].width, down = cells[0].height;
    // Rounds the rows up: 10 cells in 7 columns give (10 + 6) / 7 = 2 rows, and the last four
    // places show only the backdrop.
    Pixels sheet = Pixels::Blank(across * columns, down * ((count + columns - 1) / columns));
    for (int i = 0; i < sheet.width * sheet.height; ++i) {
        // With cells of 100 by 100 in 4 columns, the pixel at x 250, y 130 belongs to cell 1 * 4 +
        // 2 = 6, at 50, 30 within it.
        const int x = i % sheet.width, y = i / sheet.width, cell = y / down * columns + x / across;
        Color color = Lerp(top, bottom, static_cast<float>(y % down) / static_cast<float>(down));
        if (cell < count) {
            const std::uint8_t* pixel = &cells[cell].rgba[4 * (y % down * across + x % across)];
            // The alpha of the cell lets the backdrop through where nothing was drawn.
            color = Lerp(color, Color{pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f}, pixel[3] / 255.f);
        }
        std::ranges::copy(color.Bytes(), &sheet.rgba[4 * i]);
    }
    Save(name, sheet);
}

void Gallery::Save(std::string_view name, const Pixels& pixels) {
    const std::string path = folder / (FileName(name) + ".png");
    if (!pixels.SavePng(path)) throw std::runtime_error("Could not write " + path);
    // Reached only after a successful write, so the count matches the files written.
    ++pictures;
}

std::map<std::string, GalleryFamily::Take>& GalleryFamily::All() {
    // Made on the first call, so a family in another source file can register during static
    // initialisation, whichever file comes first. Two families of one name would overwrite each
    // other.
    static std::map<std::string, Take> families;
    return families;
}

nlohmann::json RunGallery(const std::string& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    int pictures = 0;
    // The map is sorted, so families run by name and not by the order in which they registered.
    for (const auto& [family, take] : GalleryFamily::All()) {
        Gallery gallery(folder, family, only);
        take(gallery);
        pictures += gallery.PictureCount();
    }
    return {{"pictures", pictures}};
}

} // namespace tolvenar
