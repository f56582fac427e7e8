/*
 * Checks every 0.05 seconds whether the object is at least minDistance from where it dropped its
 * last piece, and if so drops another, from the idle pool when that has one. Two routines then run
 * side by side on the piece: one grows it, the other sinks it and returns it to the pool.
 */
#include "game/world/looks/MeshTrail.h"

namespace tolvenar {

void MeshTrail::OnStart() {
    lastPos = object.Position();
    Start(Spawn());
}

Routine MeshTrail::Spawn() {
    constexpr float interval = 0.05f; // seconds
    while (true) {
        if (Distance(object.Position(), lastPos) >= minDistance) DropPiece();
        co_await Seconds(interval);
    }
}

void MeshTrail::DropPiece() {
    SceneObject& piece = inactiveMeshPool.empty() ? trailMesh.Create() : *inactiveMeshPool.Pop();
    piece.MoveTo(object.Position(), object.Rotation() * Quat::Euler(-90, 0, 0));
    piece.SetActive(true);
    activeMeshPool.Add(piece);
    Start(Grow(piece));
    Start(Sink(piece));
    lastPos = object.Position();
}

Routine MeshTrail::Grow(Ref<SceneObject> piece) {
    constexpr float growTime = 0.2f; // seconds
    // Growth ends long before Sink gives the piece back, so no old Grow is still scaling a reused
    // piece.
    return Over(growTime, [piece](float t) { piece->SetLocalScale(t * fullScale); });
}

Routine MeshTrail::Sink(Ref<SceneObject> piece) {
    constexpr float standTime = 1, sinkTime = 8, sinkSpeed = 0.25f;
    co_await Seconds(standTime);
    // 8 seconds at 0.25 a second lower it by about 2 units.
    co_await Over(sinkTime, [piece](float) { piece->Move(Vec3::down * (sinkSpeed * Time::Delta())); });
    piece->SetActive(false);
    activeMeshPool.Remove(piece);
    inactiveMeshPool.Add(piece);
}

} // namespace tolvenar
