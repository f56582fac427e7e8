#include "game/items/tools/PortalGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/modes/Map.h"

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
    Link(other);
    if (portalSound) portalSound->Play();
}

void Portal::PutBack(SceneObject& gun) {
    otherScript = {};
    toIgnore.clear();
    object.SetActive(false);
    object.SetParent(gun);
}

bool Portal::IsArriving(SceneObject& body) {
    return std::ranges::any_of(Live(), [&body](const Portal* portal) { return portal->toIgnore.Contains(body); });
}

void Portal::OnTriggerEnter(Collider& other) {
    const auto bixel = TravellerOf(other);
    // Every portal lets one who has just come out of a portal be, not only the one that he came out of: where the ends
    // of two pairs overlap, the other pair would send him back, and the first pair on again, for ever.
    if (!otherScript || !bixel || !bixel->IsMine() || bixel->IsOutOfAction() || IsArriving(other.object)) return;
    otherScript->AddIgnore(other.object);
    bixel->netView->Call("Teleport", To::All, (teleSpot ? *teleSpot : otherScript->object).Position());
    After(soundDelay, [this] { otherScript->teleport->Play(); });
}

void Portal::OnTriggerExit(Collider& other) { toIgnore.Remove(other.object); }

void PortalGun::DeclareCalls(Calls<PortalGun>& calls) {
    calls.Inherit<Item>();
    calls.Add("InstantiatePortal", &PortalGun::InstantiatePortal, From::Owner, &PortalGun::SayPortalFalls);
    calls.Add("PortalFalls", &PortalGun::TakeBackPortal, From::Owner);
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
    // A gun fires at its muzzle, so a portal off the map would only send whoever stepped into the other one there.
    if (!Map::world.Contains(pos)) return Network::RefuseCall();
    shots.Add({pos, rot, Network::Sender().IsLocal()});
    if (shots.Count() > 2) return;
    const bool second = shots.Count() == 2;
    sound->Play();
    Stand(second ? *greenPortal : *redPortal, shots.back());
    if (!second) return useEffect->Get<ParticleSystem>()->Play();
    redPortal->ActivateEffect(*greenPortal);
    greenPortal->ActivateEffect(*redPortal);
    FoShoDestroy();
}

void PortalGun::Stand(Portal& portal, const Shot& shot) {
    portal.object.SetParentKeepingLocal(nullptr);
    portal.object.MoveTo(shot.position, shot.rotation);
    portal.object.SetActive(true);
}

void PortalGun::StandPortals() {
    redPortal->PutBack(object);
    greenPortal->PutBack(object);
    if (shots.Count() > 0) Stand(*redPortal, shots[0]);
    if (shots.Count() < 2) return;
    Stand(*greenPortal, shots[1]);
    redPortal->Link(*greenPortal);
    greenPortal->Link(*redPortal);
}

void PortalGun::SayPortalFalls(Vec3 pos, Quat) {
    // The sender lost a race for the gun and fired before hearing so. Everyone else refused that shot, while its own
    // machine placed the portal at once, and would have it alone for good.
    if (IsMine())
        netView->Call("PortalFalls", Network::Sender(), pos, myBixel ? myBixel->ViewId() : 0, object.Position());
}

void PortalGun::TakeBackPortal(Vec3 pos, int holder, Vec3 at) {
    const auto shot =
        std::ranges::find_if(shots, [pos](const Shot& taken) { return taken.firedHere && taken.position == pos; });
    if (shot == shots.end()) return;
    shots.erase(shot);
    StandPortals();
    if (!destroyed || shots.Count() == 2) return;
    // It was spent here by a pair that does not stand.
    const auto bixel = NetworkView::Find<Bixel>(holder);
    if (bixel && bixel->netView->Controller() == Network::Sender() && !bixel->IsOutOfAction()) return GiveTo(*bixel);
    LayOut();
    object.SetPosition(at);
}

} // namespace tolvenar
