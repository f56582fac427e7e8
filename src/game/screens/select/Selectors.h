#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Image;
class Text;

/// Shows the picked Bixel as a model, with its name and icon.
class BixelSelector : public Component {
public:
    Ref<Text> bixelName;
    Ref<Image> img;
    List<Ref<SceneObject>> bixelModels;

    /// Only refreshes: its caller has made the pick.
    void ChangeBixel(int /*variant*/) { UpdateDisplay(); }
    void UpdateDisplay();
    void DeactivateAllBixels() const { SetAllActive(bixelModels, false); }

    void OnEnable() override { UpdateDisplay(); }
};

/// The same for the picked Santa.
class SantaSelector : public Component {
public:
    Ref<Text> santaName;
    Ref<Image> img;
    List<Ref<SceneObject>> santaModels;

    void ChangeSanta(int variant);
    void UpdateDisplay();
    void DeactivateAllBixels() const { SetAllActive(santaModels, false); }

    void OnEnable() override { UpdateDisplay(); }
};

/// Turns a model while an on-screen arrow, an arrow key or the move stick says so.
class RotateBixelDisplay : public Component {
public:
    enum class RotateType { None, Left, Right };

    Ref<SceneObject> display;
    float rotateSpeed = 6; // degrees a second
    RotateType type = RotateType::None;

    void StartRotateRight() { type = RotateType::Right; }
    void StartRotateLeft() { type = RotateType::Left; }
    void StopRotate() { type = RotateType::None; }

    void OnFrame() override;
    void OnDisable() override { StopRotate(); }
};

} // namespace tolvenar
