#pragma once

#include "engine/math/Ramp.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class LineRenderer;
class MeshRenderer;

/// The base of the components that animate the material of their own object's mesh.
class MaterialEffect : public Component {
public:
    void OnCreate() override;

protected:
    Ref<MeshRenderer> rend;
};

/// After a pause, flashes a see-through mesh up to half opacity and lets it fade.
class MeshHitFade : public MaterialEffect {
public:
    void OnStart() override { Start(Flash()); }

private:
    Routine Flash();
};

/// Scrolls the picture or pattern.
class TextureOffsetor : public MaterialEffect {
public:
    Vec2 speed; // repeats a second

    /// Resets the scroll and stops it.
    void Clear();

    void OnFrame() override;
};

/// Picks a cell of a 64 by 64 colour sheet.
class ChangeColors : public MaterialEffect {
public:
    Vec2 offset;

    void OnStart() override;
};

/// Steps the colour through a gradient, over and over, while enabled.
class MatChange : public MaterialEffect {
public:
    float speed = 5;
    Gradient grad;
    float stepTime = 0.15f; // seconds

    void OnStart() override { Start(Cycle()); }

private:
    Routine Cycle();

    float colorTime = 0;
};

/// Blinks between the mesh's own material and `blinkMat`.
class MaterialToggle : public MaterialEffect {
public:
    float blinkPerSec = 2;
    SharedMaterial blinkMat;

    void OnStart() override;
    void OnFrame() override;

private:
    SharedMaterial startMat;
    float timer = 0;
};

/// Runs the pattern along its object's line.
class BeamAnimate : public Component {
public:
    float speed = 0; // repeats a second

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<LineRenderer> renderer;
    float offset = 0;
};

} // namespace tolvenar
