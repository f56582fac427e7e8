/*
 * Copies an Animator's parameters and layers across the network, with one routine for both
 * directions: the stream takes values from the snapshot when writing and replaces them when
 * reading.
 */
#include "net/client/AnimatorSync.h"

#include "engine/animation/Animator.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

void SyncByte(StateStream& stream, std::uint8_t& value) {
    int wide = value;
    stream.Sync(wide);
    value = static_cast<std::uint8_t>(wide);
}

} // namespace

void AnimatorSync::OnCreate() {
    animator = object.Get<Animator>();
    object.Get<NetworkView>()->Observe(*this);
}

// No counts are sent, so both ends need animators with the same parameters and layers in the same
// order.
void AnimatorSync::OnSerializeState(StateStream& stream) {
    AnimatorSnapshot snapshot = animator->Snapshot(); // on a reader, only for its shape
    for (float& parameter : snapshot.parameters) stream.Sync(parameter);
    for (AnimatorSnapshot::Layer& layer : snapshot.layers) {
        SyncByte(stream, layer.state);
        SyncByte(stream, layer.entries);
        stream.Sync(layer.weight);
    }
    if (!stream.IsWriting()) animator->Apply(snapshot);
}

} // namespace tolvenar
