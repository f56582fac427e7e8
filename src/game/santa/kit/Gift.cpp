#include "game/santa/kit/Gift.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/Match.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr float holdDistance = 1.5f;
constexpr float tossImpulse = 20;

Vec3 RandomColor() { return {Random::Value(), Random::Value(), Random::Value()}; }

} // namespace

void Gift::DeclareCalls(Calls<Gift>& calls) {
    calls.Inherit<Item>();
    calls.Add("Drop", &Gift::ReceiveDrop, &Gift::MayDrop);
    // Also a joiner's replay, which the master sends when the joiner has taken the gift over.
    calls.Add("ChangeColor", &Gift::ChangeColor, From::OwnerOrMaster);
    calls.Add("Settle", &Gift::Settle, From::OwnerOrMaster);
}

bool Gift::PlaysASanta(const Player& player) {
    return std::ranges::any_of(Match::Get().LivingCharacters(), [&](const Ref<Character>& character) {
        return character.As<Santa>() && character->netView->Controller() == player;
    });
}

bool Gift::MayDrop(const CallSender& sender) const { return sender.isOwner || PlaysASanta(sender.player); }

void Gift::ReceiveDrop() {
    // The owner's word is about its own Bixel: another machine's may have taken the gift before hearing of it.
    if (PlaysASanta(Network::Sender()) || IsFromItsHolder()) Release();
}

void Gift::OnStart() {
    if (IsMine()) netView->Call("ChangeColor", To::All, RandomColor(), RandomColor());
}

void Gift::ChangeColor(Vec3 r, Vec3 b) {
    paperColor = r;
    ribbonColor = b;
    paper->OwnMaterial().color = {r.x, r.y, r.z};
    ribbon->OwnMaterial().color = {b.x, b.y, b.z};
}

void Gift::SetPosition() { HoldAt(myBixel->object, Vec3::forward * holdDistance); }

void Gift::UseItem(Vec3) {
    sound->Play();
    Drop();
    rb->AddImpulse(Vec3::up * tossImpulse);
}

void Gift::Drop() {
    Item::Drop();
    used = false;
}

void Gift::TakenBy(Santa& carrier) {
    takenBehindTheSanta = myBixel && IsMine();
    Release();
    santa = carrier;
    carried = true;
    SetLuring(false);
    mainCol->SetEnabled(false);
    for (const bool on : {false, true}) reach->SetEnabled(on); // it may be by the tree already
}

void Gift::LetGo() {
    if (!placed) santa = nullptr;
    carried = false;
    SetLuring(true);
    mainCol->SetEnabled(true);
    rb->SetKinematic(false);
    // There the Bixel would take it now, and keep it, while here it lies where the Santa put it.
    if (!std::exchange(takenBehindTheSanta, false) || !IsMine()) return;
    netView->Call("Drop", To::Others);
    netView->Call("SetPosition", To::Others, object.Position());
}

void Gift::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Tree" || !carried || !santa->IsMine() || placed) return;
    placed = true;
    santa->netView->Call("PlacePresent", To::All);
}

void Gift::Settle(Vec3 position) {
    placed = true;
    Release();
    SetLuring(false);
    rb->SetKinematic(true);
    reach->SetEnabled(false);
    object.SetPosition(position);
    if (useEffect) useEffect->SetActive(true);
    SetEnabled(false);
}

void Gift::ConnectedPlayerLoaded(Player joiner) {
    netView->Call("ChangeColor", joiner, paperColor, ribbonColor);
    if (placed)
        netView->Call("Settle", joiner, object.Position());
    else if (!myBixel && !carried) // whoever holds it brings it along
        netView->Call("SyncItem", joiner, object.Position(), health);
}

} // namespace tolvenar
