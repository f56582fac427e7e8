#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

class TriggerBixel;

/// One owner's reusable copies of a projectile. It grows on demand, and the copies live as long as the scene.
class TriggerBixelPool {
public:
    using Stack = List<Ref<TriggerBixel>>;

    Template toCreate; // carries a `TriggerBixel`

    TriggerBixelPool(Template toCreate = {}) : toCreate(std::move(toCreate)) {}

    /// Makes copies of another template from now on, and lets go of those made of the last one.
    void Remake(Template made) {
        toCreate = std::move(made);
        pool.reset();
    }
    /// Takes a copy, stamps it and sets it going.
    SceneObject& GetTCObject(int team, int attackId, bool mine, Vec3 position, Quat rotation);

private:
    std::shared_ptr<Stack> pool; // shared with the copies, which may outlive the owner
};

} // namespace tolvenar
