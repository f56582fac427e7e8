/*
 * Turns the rider's move input into a flip, sends its kind to every machine and plays it there. A
 * roll only sets flipDirection, which FollowFlip turns into velocity for as long as it lasts,
 * while the backward loop moves the object itself along a path. Both spin toFlip and finish in
 * EndFlip.
 */
#include "game/Layers.h"
#include "game/vehicles/Vehicle.h"

namespace tolvenar {
namespace {

enum FlipKind { left, right, forward, backwardLoop };

constexpr float rollTime = 0.5f, loopLegTime = 0.25f; // seconds
constexpr float rollSpeedFactor = 3;
constexpr float swerve = 5; // sideways, for each unit forward

} // namespace

void Vehicle::SendFlip() const {
    const Vec3 input = Steering();
    // Sideways input wins over forward, so (0.2, 0, 1) rolls right; none at all, or backward,
    // gives the loop.
    const int kind = input.x > 0 ? right : input.x < 0 ? left : input.z > 0 ? forward : backwardLoop;
    netView->Call("Flip", To::All, kind);
}

void Vehicle::Flip(int direction) {
    // The range check relies on left being the first kind and backwardLoop the last.
    if (direction < left || direction > backwardLoop) return Network::RefuseCall();
    if (!myBixel) return;
    EndFlip();
    PlaySound(shift);
    const float side = direction == right ? 1 : direction == left ? -1 : 0;
    flip = Start(direction == backwardLoop
                     ? BackwardLoop()
                     : Roll(object.Forward() + object.Right() * (side * swerve), direction == right ? -360 : 360));
}

bool Vehicle::FollowFlip(float speed) const {
    if (flipDirection == Vec3::zero) return false;
    // Normalized, so swerve sets only the direction; a speed of 10 gives 30 during a roll.
    rb->SetVelocity(flipDirection.Normalized() * (speed * rollSpeedFactor));
    return true;
}

Routine Vehicle::Roll(Vec3 heading, float degrees) {
    flipDirection = heading;
    co_await Over(rollTime, [=, this](float t) { toFlip->SetLocalEuler({0, 0, degrees * t}); });
    EndFlip();
}

Routine Vehicle::BackwardLoop() {
    // Levelled before the pose is taken, so that the path does not lean with a banked vehicle.
    object.SetEuler(object.Euler().WithZ(0));
    const Pose from{object.Position(), object.Rotation()};
    static constexpr Vec3 path[] = {{0, 0, 0}, {0, 8, -6}, {0, 8, -16}, {0, 0, -22}};
    constexpr int legs = static_cast<int>(std::size(path)) - 1;
    co_await Over(legs * loopLegTime, [=, this](float t) {
        // At t = 0.5, t * legs is 1.5: leg 1, halfway, gives (0, 8, -11). At t = 1 the minimum
        // keeps the leg at 2, which ends on the last point.
        const int leg = std::min(static_cast<int>(t * legs), legs - 1);
        const Vec3 next = from.ToWorld(Lerp(path[leg], path[leg + 1], t * legs - static_cast<float>(leg)));
        // A step through scenery is skipped, and the vehicle waits until a later point is in clear
        // line.
        if (!Physics::Linecast(object.Position(), next, layers::scenery, Triggers::Ignore)) object.SetPosition(next);
        toFlip->SetLocalEuler({-360 * t, 0, 0});
    });
    EndFlip();
}

void Vehicle::EndFlip() {
    flip.Stop();
    flipDirection = {};
    // DisableMe comes here for vehicles that cannot flip too, and those may have no toFlip.
    if (toFlip) toFlip->SetLocalRotation({});
}

} // namespace tolvenar
