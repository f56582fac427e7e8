#include "game/items/weapons/JackInTheBox.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

Routine Jack::Slap(int team, int attacker, bool mine) {
    constexpr float moveTime = 1.f / 3;
    const Vec3 folded = object.LocalScale();
    co_await Over(moveTime, [&](float t) { object.SetLocalScale(Lerp(folded, Vec3::one, t)); });
    for (const auto& damage : damages) damage->Arm(team, attacker, mine);

    const Quat left = leftArm->LocalRotation(), right = rightArm->LocalRotation(), clapped = Quat::Yaw(90);
    const auto swing = [&](float t) {
        leftArm->SetLocalRotation(Lerp(left, clapped, t));
        rightArm->SetLocalRotation(Lerp(right, clapped, t));
    };
    co_await Over(moveTime, swing);
    co_await Over(moveTime, [&](float t) { swing(1 - t); });
    object.Destroy();
}

void JackInTheBox::DeclareCalls(Calls<JackInTheBox>& calls) {
    calls.Inherit<Item>();
    calls.Add("Jackaroo", &JackInTheBox::Jackaroo, From::Owner);
}

void JackInTheBox::SetPosition() { HoldAt(myBixel->object, Vec3::up * 4); }

void JackInTheBox::UseItem(Vec3) {
    if (!cranking && !sprung) cranking = Start(Turn());
}

Routine JackInTheBox::Turn() {
    sound->PlayUnlessPlaying();
    co_await Over(1, [this](float t) { crank->SetLocalEuler({360 * t, 0, 0}); });
    sound->Stop();
    if (++turns >= cranks && myBixel->IsMine()) netView->Call("Jackaroo", To::All);
}

void JackInTheBox::SyncUsage(float usage) { turns = static_cast<int>(Clamp(usage, 0, static_cast<float>(cranks))); }

void JackInTheBox::Jackaroo() {
    if (!myBixel || std::exchange(sprung, true)) return;
    const auto out = jack.Create(object.Position(), object.Rotation()).Get<Jack>();
    out->Start(out->Slap(team, myBixel->ViewId(), myBixel->IsMine()));
    // Its owner alone ends the box, in order with its other calls. A machine that ended it by its own clock could hear
    // of a pick-up after that, which brings the box back there, or hear of the jack before it knew the holder.
    if (IsMine()) After(1, [this] { netView->Call("Destroy", To::All); });
}

void JackInTheBox::Drop() {
    cranking.Stop();
    sound->Stop();
    Item::Drop();
}

} // namespace tolvenar
