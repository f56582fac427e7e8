/*
 * Hooks a streamed component to its network view, has copies that another machine owns follow
 * their targets every frame, and resets those targets when the owner changes.
 */
#include "game/match/sync/StateSynchroniser.h"

#include "net/client/NetworkView.h"

namespace tolvenar {

void StateSynchroniser::OnCreate() {
    if (!netView) netView = object.GetInParents<NetworkView>();
    netView->Observe(*this);
}

bool StateSynchroniser::IsRemote() const { return !netView->IsMine(); }

void StateSynchroniser::OnFrame() {
    if (IsRemote()) Follow();
}

/// The targets date from before this machine last owned the object.
void StateSynchroniser::OnOwnerChanged() { ResetTargets(); }

// The share is of the way that remains, so steps shrink near the target: rate 10 in a frame of
// 0.02 s covers a fifth of it.
void StateSynchroniser::EasePosition(SceneObject& moved, Vec3 target, float rate) {
    moved.SetPosition(Lerp(moved.Position(), target, rate * Time::Delta()));
}

void StateSynchroniser::EaseRotation(SceneObject& turned, Quat target, float rate) {
    turned.SetRotation(Lerp(turned.Rotation(), target, rate * Time::Delta()));
}

} // namespace tolvenar
