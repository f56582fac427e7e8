/*
 * Takes a Bixel out of its own control and gives it back, whether a Santa swallows it, a Tank
 * hooks it or a blow moves or stuns it. BeCaught raises beingEaten, which the scream, the pull and
 * the watching camera all test, so Escape calls them off by clearing it. Hooks work the same way
 * through hooked, with calls from a Tank checked against their sender. SetSelfMoving is the switch
 * that hooks, stuns and the knock-backs of bots share.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/Tank.h"
#include "game/match/Match.h"
#include "game/match/input/MouseLook.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

// Where a caught player's camera flies to, and what it looks at: 15 above the Santa's feet, here from his middle.
constexpr float faceHeight = 7.5f, watchDistance = 45;
constexpr float suckTime = 1;

} // namespace

void Bixel::BeCaught() {
    LeavePlay();
    canBeEaten = false;
    beingEaten = true;
    // After LeavePlay, whose Unhooked can make the body non-kinematic again. LerpToSanta then
    // moves it without physics pulling at it.
    rb->SetKinematic(true);
    mainCol->SetEnabled(false);
    ShowOverheadBar(false);
}

void Bixel::Escape() {
    // Leaves alone a Bixel that is not caught, is dead or is already parked, so PoseAsWinner can
    // call this without asking first.
    if (!beingEaten || dead || disableDead) return;
    beingEaten = false;
    canBeEaten = true;
    object.SetParent(nullptr);
    object.SetRotation({});
    ResetBody();
    ShowOverheadBar(!IsLocalHuman());
    rbSync->SetEnabled(true);
    if (isBot) return bot->Restart();
    SetEnabled(true);
    rbMove->SetEnabled(true);
    if (!IsMine()) return;
    cam->object.SetParent(cameraPoint);
    cam->object.SetLocalRotation({});
    mouseL->SetEnabled(true);
    SetPerspective();
}

void Bixel::StopBot() const { bot->Stop(); }

Routine Bixel::AnimateMouthScream(float time, int eaterId) {
    anim->SetTrigger("Panic");
    co_await Seconds(time);
    // An Escape during the scream has cleared beingEaten, and the death is called off.
    if (!beingEaten) co_return;
    // For a machine that has missed the catch: a joiner who had not been told of the Santa yet.
    if (const auto eater = NetworkView::Find(eaterId); eater && eater->IsMine())
        netView->Call("DieByEaten", To::Others, eaterId);
    DieByEaten(eaterId);
}

void Bixel::LookAtSanta(int viewId) {
    const auto santa = NetworkView::Find(viewId);
    if (santa && IsLocalHuman()) Start(LookSanta(santa->object));
}

Routine Bixel::LookSanta(Ref<SceneObject> santa) {
    SceneObject& eye = cam->object;
    eye.SetParent(nullptr);
    const Vec3 face = santa->Position() + santa->Up() * faceHeight;
    // Short of any wall, or the player would watch the wallpaper instead.
    const auto wall = Physics::Raycast(face, santa->Forward(), watchDistance, layers::ground);
    // A wall 20 ahead puts the camera at 19, while an open view puts it at the full 45.
    const Vec3 seat = face + santa->Forward() * (wall ? wall.distance - 1 : watchDistance);
    while (santa && beingEaten && !dead && !disableDead) {
        // At 60 frames a second this covers about a twelfth of the remaining way each frame, so
        // the camera slows as it nears its seat.
        eye.SetPosition(Lerp(eye.Position(), seat, 5 * Time::Delta()));
        eye.LookAt(santa->Position() + santa->Up() * faceHeight);
        co_await NextFrame();
    }
}

void Bixel::SantaSuckUp(Santa& santa) {
    Log::Info("I got sucked up!");
    santa.netView->Call("SuckBixel", To::All, ViewId());
}

Routine Bixel::LerpToSanta(Ref<Santa> santa) {
    const Vec3 start = object.Position();
    co_await Over(suckTime, [&](float t) {
        if (!santa || !beingEaten || disableDead) return;
        // The start is fixed but the goal is read anew, so the body still ends at a Santa who
        // moves during the second.
        object.SetPosition(Lerp(start, santa->CameraPosition(), t));
        object.LookAt(santa->object.Position());
    });
}

void Bixel::Hooked(int viewId) {
    const auto tank = NetworkView::Find<Tank>(viewId);
    if (!tank || viewId == ViewId() || tank->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    if (!tank->HasHooked(*this) || hooked || IsOutOfAction() || IsRiding()) return;
    LetGoOfLedge();
    hooked = true;
    object.SetParent(tank->Hook());
    rbSync->SetEnabled(false);
    SetSelfMoving(false);
    Start(LookAtTank(tank->object));
}

Routine Bixel::LookAtTank(Ref<SceneObject> holder) {
    while (hooked && holder) {
        object.SetLocalPosition({});
        object.LookAt(holder->Position());
        co_await NextFrame();
    }
}

void Bixel::Unhooked() {
    // LeavePlay calls this whether the Bixel is hooked or not, and before it stops the bot and the
    // movement, as this may switch them on again.
    if (!std::exchange(hooked, false)) return;
    object.SetParent(nullptr);
    // LookAtTank may have tilted the body up or down; only the level heading is kept.
    object.LookAlong(object.Forward().Flat());
    rbSync->SetEnabled(true);
    SetSelfMoving(true);
}

Ref<Tank> Bixel::HookingTank() const {
    for (const Ref<Character>& character : Match::Get().LivingCharacters())
        if (const auto tank = character.As<Tank>(); tank && tank->HasHooked(*this)) return tank;
    return nullptr;
}

void Bixel::ReceiveForceInteract() {
    // The Tank's thrown shield has said whom it caught before it asks for the drop.
    const auto tank = HookingTank();
    if (!tank || tank->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    ForceInteract();
}

void Bixel::ReceiveUnhooked() {
    // A Tank that has gone, or has already let go here, leaves nothing to check.
    const auto tank = HookingTank();
    if (tank && tank->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    Unhooked();
}

void Bixel::SetSelfMoving(bool moving) const {
    // Switching off works for the owner at any time, but switching on is refused when out of
    // action or riding, so a stun or knock that ends late cannot set such a Bixel walking.
    if (!IsMine() || (moving && (IsOutOfAction() || IsRiding()))) return;
    if (isBot) return moving ? bot->EnableAgent() : bot->DisableAgent();
    rbMove->SetEnabled(moving);
    rb->SetKinematic(!moving);
    mouseL->stopCharacterRot = !moving;
}

void Bixel::KnockBack(Vec3 position, float knockTime) {
    if (IsMine() && !IsOutOfAction() && !inVehicle && !hooked) Start(KnockMeBack(position, knockTime));
}

Routine Bixel::KnockMeBack(Vec3 position, float knockTime) {
    if (isBot)
        SetSelfMoving(false);
    else
        Start(rbMove->SetDisabled(knockTime));
    const Vec3 start = object.Position();
    co_await Over(knockTime, [&](float t) {
        if (!IsOutOfAction()) object.SetPosition(Lerp(start, position, t));
    });
    if (isBot) SetSelfMoving(true);
}

Routine Bixel::Stun(float time) {
    SetSelfMoving(false);
    co_await Seconds(time);
    SetSelfMoving(true);
}

} // namespace tolvenar
