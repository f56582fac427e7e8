#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace tolvenar {

class Camera;

/// The spot moved away from whatever of `layers` lies nearer to it than `clearance`, on any side, so that a camera
/// there has no wall pressed against its face. A spot inside a solid is not moved out of it.
Vec3 AwayFromWalls(Vec3 spot, float clearance, LayerMask layers);

/// Turns a character and its camera with the look input, keeps a Bixel's camera out of walls, and locks the cursor.
class MouseLook : public Component {
public:
    bool clampVerticalRotation = true;
    float MinimumX = -90, MaximumX = 90; // degrees of pitch; positive looks down
    bool isSanta = false;                // the camera is not pulled in by walls
    bool isRudolph = false;              // the chest follows on its z axis, and the camera copies the pivot

    Ref<SceneObject> character;   // turns with the yaw
    Ref<SceneObject> cameraPoint; // turns with the pitch
    Ref<SceneObject> chestBone;   // optional; follows the pitch
    Ref<Camera> cam;              // when absent, that of the camera point's first child

    Vec3 camStartPosition;         // where the camera rests, local to the pivot
    bool stopCharacterRot = false; // pauses all look handling
    bool stopCamMove = false;      // pauses the pull-in

    /// False also frees the cursor at once.
    void SetCursorLock(bool value);
    void UpdateCursorLock();
    void LookRotation();
    /// Turns the character at once, with a level gaze.
    void Face(Quat heading);
    /// Turns the view to the right, as a car does that the character sits in.
    void Turn(float degrees) { m_CharacterTargetRot *= Quat::Yaw(degrees); }

    /// Narrows the pitch to a crawler's view, and widens it again.
    Routine SetCrawling();
    Routine StopCrawling();

    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Quat Pitched(Quat rotation, float degrees) const;
    void KeepCameraOutOfWalls();
    Routine BlendLimits(float minimum, float maximum);

    Quat m_CharacterTargetRot;   // in the world
    Quat m_CameraPointTargetRot; // local
    bool lockCursor = true;
    bool m_cursorIsLocked = true;
    float prevXMin = 0, prevXMax = 0; // the limits from before crawling
};

} // namespace tolvenar
