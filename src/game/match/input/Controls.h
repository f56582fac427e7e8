#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// The local player's input as this frame's flags, axes and look deltas. Everything in a match reads these fields
/// instead of asking the devices.
class Controls : public Component {
public:
    static constexpr bool stepsFirst = true;

    // Preference keys
    static constexpr const char* controllerSensitivityKey = "ControllerSensitivity";
    static constexpr const char* controllerInvertKey = "ControllerInvert";
    static constexpr const char* touchInvertKey = "TouchInvert";
    static constexpr float defaultControllerSensitivity = 1.5f;

    float forward = 0, right = 0; // -1 to 1
    float xRot = 0, yRot = 0;     // degrees this frame; positive looks up and turns right
    Vec3 movementVector;          // (right, 0, forward) of the last unfrozen frame

    float controllerLookSensitivity = 3;
    float controllerInvert = 1, touchInvert = 1; // -1 inverts the vertical look
    float controllerDeadZone = 0.25f;
    float mouseLookSensitivity = 1;
    float touchSensitivity = 50;

    bool attackLeftDown = false, attackLeft = false, attackLeftUP = false; // pressed, held, released
    bool attackRightDown = false, attackRight = false;                     // pressed, held
    bool shift = false, shiftUP = false;                                   // pressed, released
    bool jump = false, jumpHeld = false, jumpUP = false;                   // pressed, held, released
    bool pickUp = false, ultimate = false, pause = false;                  // pressed
    bool tabDown = false, tabUp = false;                                   // pressed, released
    bool chatButton = false;                                               // pressed, also while frozen

    /// Freezing clears every flag but the chat's, and reports what was held as released in the next frame.
    /// Unfreezing also lets time run again in an offline game.
    void FreezeInput(bool state);
    bool Froze() const { return freeze; }
    bool IsUsingController() const { return usingController; }

    /// Takes the gamepad's sensitivity and the two inversions from the preferences.
    void LoadSettings();

    void OnCreate() override { LoadSettings(); }
    void OnFrame() override;

private:
    /// The actions whose release somebody waits for.
    struct Holds {
        bool attackLeft = false, shift = false, jump = false, tab = false;
    };

    void ReadActions();
    void ClearActions();
    void ReportReleases(Holds stillHeld);
    void ReadAxes();
    void SetController(bool state);

    Holds held;
    bool freeze = false;
    std::int64_t thawFrame = -1;
    bool usingController = false;
};

} // namespace tolvenar
