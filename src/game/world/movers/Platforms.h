#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class NetworkView;

/// Moves `toMove` back and forth between two markers, starting at `endPos`. With a network view, only its owner does,
/// and the others follow its stream.
class MovingPlatform : public Component {
public:
    Ref<SceneObject> toMove, startPos, endPos;
    float time = 3;        // seconds each way
    bool increase = false; // on the way to `endPos`
    float timer = 0;
    /// Optional.
    Ref<NetworkView> netView;

    void OnFrame() override;

private:
    /// How far `toMove` is along the way to `endPos`, from 0 to 1.
    float Along() const;
    void Follow();
    /// Takes up the journey where the stream has left `toMove`, and in the direction that it took it.
    void PickUpFromStream();

    bool following = false;
    float lastAlong = 0;
};

/// A volume on a platform that takes along the Bixels and vehicles in it.
class ChildBixel : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace tolvenar
