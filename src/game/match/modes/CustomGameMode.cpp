/*
 * Lets the master edit a mode's rules and keeps each machine's copy and input fields in step.
 * SyncRules and SyncSantaHealth parse an input and, on the master, send the number to everyone;
 * the RPC methods clamp it, store it and write it back to the input. SyncAll sends the whole set
 * to one player through SyncAllRPC, the same method Reset uses locally to restore the values saved
 * in OnCreate.
 */
#include "game/match/modes/CustomGameMode.h"

#include "engine/ui/InputField.h"
#include "game/match/Match.h"
#include "game/match/lobby/CustomLobby.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {

void CustomGameMode::DeclareCalls(Calls<CustomGameMode>& calls) {
    calls.Add("SyncRulesRPC", &CustomGameMode::SyncRulesRPC, From::Master);
    calls.Add("SyncSantaHealthRPC", &CustomGameMode::SyncSantaHealthRPC, From::Master);
    calls.Add("SyncAllRPC", &CustomGameMode::SyncAllRPC, From::Master);
}

void CustomGameMode::OnCreate() {
    // Saved before Reset, which writes these values back.
    initialValues = RuleValues();
    initialSantaHealth = santaHealth;
    Reset();
}

int CustomGameMode::RuleCount() const {
    // CTF has no rules here; in another type, two BIXEL teams and one Santa team give 2.
    return type == Type::CTF ? 0 : static_cast<int>(std::ranges::count(teams, Team::Type::BIXEL, &Team::type));
}

List<int> CustomGameMode::RuleValues() {
    List<int> values;
    for (int id = 0; id < RuleCount(); ++id) values.Add(Rule(id));
    return values;
}

std::optional<int> CustomGameMode::SantaHealth() const {
    return rules.useSantaHealth ? std::optional(santaHealth) : std::nullopt;
}

void CustomGameMode::Reset() {
    GameMode::Reset();
    SyncAllRPC(initialValues, initialSantaHealth);
}

void CustomGameMode::ActivateRules(bool state, bool editable) const {
    const auto activate = [=](InputField& input) {
        input.object.SetActive(state);
        input.SetInteractable(editable);
    };
    for (const Ref<InputField>& input : rules.inputs) activate(*input);
    if (rules.useSantaHealth) activate(*rules.santaHealth);
}

void CustomGameMode::SyncRules(int id) {
    const std::optional<int> typed = ParseInteger(rules.inputs[id]->GetText());
    // Text that doesn't parse is dropped. To::All includes the master, whose own rule is set by
    // the same call.
    if (typed && Network::IsMaster()) netView->Call("SyncRulesRPC", To::All, id, *typed);
}

void CustomGameMode::SyncSantaHealth() {
    const std::optional<int> typed = ParseInteger(rules.santaHealth->GetText());
    if (typed && Network::IsMaster()) netView->Call("SyncSantaHealthRPC", To::All, *typed);
}

void CustomGameMode::SyncAll(Player player) { netView->Call("SyncAllRPC", player, RuleValues(), santaHealth); }

void CustomGameMode::SyncRulesRPC(int id, int value) {
    // The rules are the lobby's, for the match to come. In one under way, kills to win set below the leader's or out
    // of reach would leave the master's heir a match that no kill can end.
    if (const Match* match = Match::Find(); match && match->IsPlaying()) return;
    if (id < 0 || id >= RuleCount()) return Network::RefuseCall();
    Rule(id) = std::clamp(value, 1, mostOfAnything);
    // Shows the stored value, so a typed 0 turns into 1 in the field as well.
    if (rules.inputs.HasIndex(id)) rules.inputs[id]->SetText(RuleText(Rule(id)));
}

void CustomGameMode::SyncSantaHealthRPC(int health) {
    santaHealth = std::clamp(health, 1, mostOfAnything);
    if (rules.santaHealth) rules.santaHealth->SetText(std::to_string(santaHealth));
}

void CustomGameMode::SyncAllRPC(List<int> values, int health) {
    // Values are matched to rules by position, so a list of another length is refused whole.
    if (values.Count() != RuleCount()) return Network::RefuseCall();
    for (int id = 0; id < values.Count(); ++id) SyncRulesRPC(id, values[id]);
    SyncSantaHealthRPC(health);
}

void CustomSyncGamemode::TurnedOn(bool state) {
    // A toggle going off is ignored; only one going on selects its mode.
    if (state) myLobby->SelectMode(modeId);
}

} // namespace tolvenar
