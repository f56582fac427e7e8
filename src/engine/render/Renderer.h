#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Picture.h"

namespace tolvenar {

class Scene;
class SceneObject;
struct SceneView;

/// Draws the scene and the interface with the OpenGL ES 3 context that is current. A game that draws nothing has none.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// After a camera's meshes and sky, with their depth: the moment for particles, lines and world-space UI.
    static inline Signal<const SceneView&> worldPass;
    /// Last of all, over the screen effects; gives the width and height in pixels, which a capture may have enlarged.
    static inline Signal<int, int> overlayPass;

    /// Whether moving things cast true shadows. Those of static scenery are baked and always show.
    static inline bool shadows = true;
    /// Of the last frame.
    static Statistics statistics;
    /// How often scenery has been baked. Once for each scene is right; any more is a pause in play.
    static inline int bakes = 0;

    Renderer();
    ~Renderer();

    /// Null when nothing is drawn.
    static Renderer* Current() { return current; }
    /// Whether a graphics card does the drawing, and not the processor.
    static bool IsAccelerated();
    /// Saves the screen as a PNG at a multiple of its size. Logs a warning and gives false when it cannot.
    static bool SaveScreenshot(const std::string& path, int multiplier = 1);

    /// Bakes the scenery of a scene that is about to come alive, so that its first frame need not.
    void Prepare(const Scene& scene);
    /// Gets a model ready, so that no frame waits when a copy of it first shows.
    void Prepare(SceneObject& model);
    /// Starts making on other cores the pictures and pattern tiles that the first frame of a scene still being built
    /// would otherwise make itself.
    void Foresee(const Scene& scene);

    /// What the next frame needs that the last does not read: the moving shadows of the camera shown. Called before
    /// waiting for the last frame, it lets the rasteriser finish that one while this thread prepares them.
    void DrawAhead(int width, int height);
    /// Into the window.
    void DrawFrame(int width, int height);
    /// The same picture, at any size.
    Pixels Capture(int width, int height);
    /// Waits until all that was asked for has been drawn.
    void Finish();

private:
    struct Passes;

    static inline Renderer* current = nullptr;
    std::unique_ptr<Passes> passes;
};

inline Renderer::Statistics Renderer::statistics;

} // namespace tolvenar
