/*
 * Opens a shrine onto a four-digit code, and frees a narwhal once the pads have been stepped on in
 * that order. `Deliver` draws the code and sends it to all, and `OpenGate` shows it and enables
 * the panel. From then on each step travels as `AddToText`, so that every machine builds up the
 * entry itself, but only the master sends the verdict on a full one. Joiners get the code, the
 * entry and `used` from the shrine.
 */
#include "game/world/secrets/NarwhalShrine.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/bots/BotNavigation.h"
#include "game/characters/bixel/Bixel.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/secrets/UnicornGate.h"

namespace tolvenar {

void NarwhalPoints::DeclareCalls(Calls<NarwhalPoints>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("AddToText", &NarwhalPoints::AddToText, From::Anyone);
    calls.Add("Reset", &NarwhalPoints::Reset, From::Owner);
    calls.Add("ActivateNarwhal", &NarwhalPoints::ComeOutOfWater, From::Owner);
    calls.Add("AddAll", &NarwhalPoints::AddAll, From::Owner);
}

bool NarwhalPoints::IsCode(const std::string& code) {
    // Shorter entries pass too, even an empty one, because a joiner may be sent a code that is
    // half entered: "013" passes, "014" does not.
    return code.size() <= codeLength && std::ranges::all_of(code, [](char c) { return c >= '0' && c < '0' + digits; });
}

void NarwhalPoints::Show(const std::string& code, const List<Ref<Image>>& places, const List<Picture>& pictures) {
    for (std::size_t at = 0; const auto& place : places) {
        place->picture = at < code.size() ? pictures[code[at] - '0'] : Picture();
        ++at;
    }
}

void NarwhalPoints::AddToText(const std::string& digit) {
    if (digit.size() != 1 || !IsCode(digit)) return Network::RefuseCall();
    // A fifth step is dropped until `Reset` has emptied the entry, so a full code stays as it is
    // while the verdict is on its way.
    if (!IsEnabled() || codeEntered.size() == codeLength) return;
    stepSound->Play();
    Enter(codeEntered + digit);
    Judge();
}

void NarwhalPoints::AddAll(const std::string& code, bool freed) {
    if (!IsCode(code)) return Network::RefuseCall();
    Enter(code);
    if (freed && !used) ActivateLate();
}

void NarwhalPoints::Enter(const std::string& code) {
    codeEntered = code;
    Show(codeEntered, pics, possible);
}

void NarwhalPoints::Judge() {
    // This also runs when the master changes, so that a full entry still without a verdict gets
    // one from the new master.
    if (used || codeEntered.size() != codeLength) return;
    // Through the server, so that the master's panel too is cleared where the others' are in the order of the steps:
    // a step that comes in between is one too many everywhere, and counts nowhere.
    const char* verdict = codeEntered == correctCode ? "ActivateNarwhal" : "Reset";
    AsMaster([this, verdict] { netView->Call(verdict, To::AllThroughServer); });
}

void NarwhalPoints::Reset() {
    wrongSound->Play();
    Enter("");
}

Routine NarwhalPoints::ComeOutOfWater() {
    // Set before the leap, so that a second verdict ends here and the pads send nothing more
    // meanwhile.
    if (std::exchange(used, true)) co_return;
    flourish->SetActive(true);
    co_await LeapAlongArc(narwhal->object, narwhal->object.Position(), landPos->Position());
    ActivateLate();
}

void NarwhalPoints::ActivateLate() {
    // Joiners come here straight from `AddAll`, without the leap, so `used` has to be set here as
    // well.
    used = true;
    narwhal->SetHome(landPos->WorldPose());
    if (!narwhal->used) narwhal->object.MoveTo(*landPos);
    SetMountLocked(*narwhal, false);
}

void NarwhalPoint::OnTriggerEnter(Collider& other) {
    const Ref<Bixel> bixel = OwnedBixel(other);
    if (bixel && n->IsEnabled() && !n->used) n->netView->Call("AddToText", To::All, id);
}

void NarwhalShrine::DeclareCalls(Calls<NarwhalShrine>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("OpenGate", &NarwhalShrine::OpenGate, From::Anyone);
}

void NarwhalShrine::Deliver() const {
    std::string code;
    while (code.size() < NarwhalPoints::codeLength) code += std::to_string(Random::Range(0, NarwhalPoints::digits));
    netView->Call("OpenGate", To::All, code);
}

void NarwhalShrine::OpenGate(const std::string& code) {
    if (code.size() != NarwhalPoints::codeLength || !NarwhalPoints::IsCode(code)) return Network::RefuseCall();
    // The first code to arrive stands. A later one would change `correctCode` under digits that
    // are already entered.
    if (!narwhalegate->IsActive()) return;
    narwhalegate->SetActive(false);
    SetAllActive({effect, np->object}, true);
    np->SetEnabled(true);
    np->correctCode = code;
    NarwhalPoints::Show(code, pics, possible);
}

void NarwhalShrine::ConnectedPlayerLoaded(Player joiner) {
    if (narwhalegate->IsActive()) return;
    netView->Call("OpenGate", joiner, np->correctCode);
    np->netView->Call("AddAll", joiner, np->codeEntered, np->used);
}

} // namespace tolvenar
