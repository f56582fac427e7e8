/*
 * Swings a gate open to free the unicorn, and animates the key that opens it. `Deliver` rewards
 * the local player and calls `OpenGate` on all machines; a joiner gets the same call and sees the
 * whole swing. The key's owner flies it round its spots, while its colours run on each machine by
 * themselves.
 */
#include "game/world/secrets/UnicornGate.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/items/Item.h"

namespace tolvenar {
namespace {

constexpr float swing = 65, swingTime = 0.8f; // degrees; seconds
constexpr float nearEnough = 1;

} // namespace

void SetMountLocked(Item& mount, bool locked) {
    // A mount with a rider or one already destroyed is left alone, so a late call cannot disturb
    // it.
    if (mount.myBixel || mount.destroyed) return;
    mount.mainCol->SetEnabled(!locked);
    mount.object.Get<RigidBody>()->SetKinematic(locked);
}

void UnicornGate::DeclareCalls(Calls<UnicornGate>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("OpenGate", &UnicornGate::OpenGate, From::Anyone);
}

void UnicornGate::Deliver() const {
    Reward(Network::LocalPlayer(), "Unicorn");
    netView->Call("OpenGate", To::All);
}

Routine UnicornGate::OpenGate() {
    if (std::exchange(opened, true)) co_return;
    SetMountLocked(*unicorn, false);
    flourish->SetActive(true);
    // The closed rotations are kept, since each step turns from them: halfway, both gates stand at
    // 32.5 degrees.
    const Quat left = leftGate->LocalRotation(), right = rightGate->LocalRotation();
    co_await Over(swingTime, [&](float t) {
        leftGate->SetLocalRotation(left * Quat::Euler(0, 0, swing * SmoothStep(t)));
        rightGate->SetLocalRotation(right * Quat::Yaw(-swing * SmoothStep(t)));
    });
}

void UnicornGate::ConnectedPlayerLoaded(Player joiner) {
    if (opened) netView->Call("OpenGate", joiner);
}

void UnicornKeyVisual::OnFrame() {
    if (!object.Get<NetworkView>()->IsMine()) return; // the others follow its stream
    const Vec3 spot = moveSpots[curSpot]->Position();
    object.SetPosition(MoveTowards(object.Position(), spot, speed * Time::Delta()));
    object.LookAlong((spot - object.Position()).Flat());
    // It turns off within one unit of a spot, without touching it. `moveSpots` must not be empty,
    // as it is indexed and `ChangeSpot` divides by its count.
    if (Distance(object.Position(), spot) < nearEnough) ChangeSpot();
}

Routine UnicornKeyVisual::ChangeColor() {
    for (;;) {
        co_await Over(1, [this](float t) { ShowColors(t); });
        // The front colour, just reached, becomes the back one, from which the next blend starts,
        // so there is no jump.
        std::ranges::rotate(colors, colors.begin() + 1);
    }
}

void UnicornKeyVisual::ShowColors(float t) const {
    const int count = colors.Count();
    const Color now = Lerp(colors.back(), colors.front(), t);
    keyRend->OwnMaterial().emission = now * 0.7f;
    // The colours that the key has had slide towards the trail's end.
    auto& keys = trail->style.color.keys;
    keys.assign(1, {0, now});
    for (int age = 1; age < count; ++age) {
        // With four colours and `t` at 0.5, the older ones lie at about 0.17, 0.5 and 0.83. A
        // single colour skips the loop, and with it a division by zero.
        const float along = (static_cast<float>(age - 1) + t) / static_cast<float>(count - 1);
        keys.push_back({along, colors[count - age].WithAlpha(1 - along * along)});
    }
}

} // namespace tolvenar
