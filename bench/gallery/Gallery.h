#pragma once

#include "app/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/Photograph.h"

#include <filesystem>

namespace tolvenar {

/// Takes the pictures of one family, as FAMILY-NAME.png. It starts on a bare engine that draws off screen.
class Gallery {
public:
    static constexpr int width = 1280, height = 720;

    Gallery(std::filesystem::path folder, std::string family, std::string only);

    /// Whether that picture is asked for. Those that are not are skipped anyway: ask before an expensive set-up.
    bool Wants(std::string_view name) const;
    /// Starts over with a bare engine, or with the whole game on its first scene, for a player who has never played.
    void Clear();
    void LaunchGame();
    /// Lets time pass, without drawing.
    void Run(float seconds);
    /// Presses the control that reads so, once it shows up, and lets a frame pass.
    void Press(std::string_view label);
    /// Puts a camera of the gallery's own over all others.
    Camera& Look(Vec3 from, Vec3 at);
    /// Back to the game's own cameras.
    void LookAway();

    /// The screen as it is now.
    void Snap(std::string_view name);
    /// One sheet with a model from the front, the side, behind and above.
    void Studio(const Template& model);
    void Studio(std::string_view name, SceneObject& model);
    /// Pictures of one size in rows, on a plain backdrop.
    void Sheet(std::string_view name, const std::vector<Pixels>& cells, int columns);

    int PictureCount() const { return pictures; }

private:
    void Save(std::string_view name, const Pixels& pixels);
    std::string FileName(std::string_view name) const;

    std::filesystem::path folder;
    std::string family, only;
    std::optional<Engine> engine;
    std::optional<Game> game;
    Ref<Camera> camera;
    int pictures = 0;
};

/// Defining one at namespace scope adds its pictures to the gallery.
struct GalleryFamily {
    using Take = void (*)(Gallery&);

    GalleryFamily(std::string name, Take take) { All()[std::move(name)] = take; }

    static std::map<std::string, Take>& All();
};

} // namespace tolvenar
