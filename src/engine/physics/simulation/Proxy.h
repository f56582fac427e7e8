#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/Shape.h"

struct btDbvtNode;

namespace tolvenar::physics {

struct Motion;
struct Touch;

/// An enabled collider as the simulation holds it.
struct Proxy {
    /// Each group has trees of its own, so a search never meets what it does not care about.
    enum Group : unsigned { Trigger = 1, Fixed = 2, Dynamic = 4, Solid = Fixed | Dynamic, Any = Trigger | Solid };

    Collider* collider = nullptr;
    Motion* body = nullptr;
    Shape shape;
    Bounds bounds;
    Group group = Fixed;
    Layer layer;

    btDbvtNode* leaf = nullptr; // null while parked
    Vec3 lastPosition;          // the object's, after the last step
    Vec3 travel;                // in this step; zero after a teleport
    bool stale = false;         // the shape is out of date
    bool changed = false;       // its overlaps are to be found again
    std::vector<std::shared_ptr<Touch>> touches;
};

} // namespace tolvenar::physics
