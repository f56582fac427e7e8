#include "game/items/tools/PortalGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float soundDelay = 0.05f;
constexpr float wallClearance = 2;

/// The Bixel that this body is, or carries.
Ref<Bixel> TravellerOf(const Collider& body) {
    if (body.IsTrigger()) return {};
    if (const auto bixel = body.object.Get<Bixel>()) return bixel;
    const auto vehicle = body.object.Get<Item>();
    return vehicle ? vehicle->myBixel : nullptr;
}

} // namespace

void Portal::ActivateEffect(Portal& other) {
    otherScript = other;
    if (portalSound) portalSound->Play();
}

void Portal::OnTriggerEnter(Collider& other) {
    const auto bixel = TravellerOf(other);
    if (!otherScript || !bixel || !bixel->IsMine() || bixel->IsOutOfAction() || toIgnore.Contains(other.object)) return;
    otherScript->AddIgnore(other.object);
    bixel->netView->Call("Teleport", To::All, (teleSpot ? *teleSpot : otherScript->object).Position());
    After(soundDelay, [this] { otherScript->teleport->Play(); });
}

void Portal::OnTriggerExit(Collider& other) { toIgnore.Remove(other.object); }

void PortalGun::DeclareCalls(Calls<PortalGun>& calls) {
    calls.Inherit<Item>();
    calls.Add("InstantiatePortal", &PortalGun::InstantiatePortal, From::Owner);
}

void PortalGun::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void PortalGun::UseItem(Vec3) {
    // The machine that fired places the portal. A shot of the last holder's that crossed a pick-up here is not this
    // holder's to place again.
    if (!Network::Sender().IsLocal()) return;
    // A portal inside a wall would bury whoever came out of it.
    const Vec3 from = myBixel->object.Position(), muzzle = shootPos->Position();
    const auto wall =
        Physics::Linecast(from, muzzle + Direction(from, muzzle) * wallClearance, layers::scenery, Triggers::Ignore);
    const Vec3 spot = wall ? from + Direction(from, muzzle) * std::max(0.f, wall.distance - wallClearance) : muzzle;
    netView->Call("InstantiatePortal", To::AllBuffered, spot, shootPos->Rotation());
}

void PortalGun::InstantiatePortal(Vec3 pos, Quat rot) {
    if (greenPortal->object.IsActive()) return;
    const bool second = redPortal->object.IsActive();
    SceneObject& portal = (second ? greenPortal : redPortal)->object;
    sound->Play();
    portal.SetParentKeepingLocal(nullptr);
    portal.MoveTo(pos, rot);
    portal.SetActive(true);
    if (!second) return useEffect->Get<ParticleSystem>()->Play();
    redPortal->ActivateEffect(*greenPortal);
    greenPortal->ActivateEffect(*redPortal);
    FoShoDestroy();
}

} // namespace tolvenar
