#pragma once

#include "game/match/modes/GameMode.h"
#include "net/client/Calls.h"

namespace tolvenar {

class CustomLobby;
class InputField;
class NetworkView;

/// A mode of the custom lobby, with rules that the host edits and every machine mirrors.
class CustomGameMode : public GameMode {
public:
    /// The inputs only show the rules and take the host's changes; the mode fills in their texts.
    struct Rules {
        /// One for each of `RuleCount`.
        List<Ref<InputField>> inputs;
        Ref<InputField> santaHealth;
        bool useSantaHealth = false;
    };

    Rules rules;
    int santaHealth = 100;
    Ref<NetworkView> netView;

    static void DeclareCalls(Calls<CustomGameMode>& calls);

    /// Rule i is team i's lives. A Santa never respawns, so only the Bixel teams, which come first, have one.
    virtual int RuleCount() const;
    /// For the host's inputs: sends what was typed to everyone.
    void SyncRules(int id);
    void SyncSantaHealth();
    /// Sends all the rules to a joiner.
    void SyncAll(Player player);
    /// Shows or hides the inputs.
    void ActivateRules(bool state, bool editable = false) const;

    std::optional<int> SantaHealth() const override;
    void Reset() override;
    void OnCreate() override;

protected:
    virtual int& Rule(int id) { return teams[id].team_lives; }
    virtual std::string RuleText(int value) const { return std::to_string(value); }

private:
    void SyncRulesRPC(int id, int value);
    void SyncSantaHealthRPC(int health);
    void SyncAllRPC(List<int> values, int health);
    List<int> RuleValues();

    List<int> initialValues;
    int initialSantaHealth = 0;
};

/// On a mode's toggle in the custom lobby.
class CustomSyncGamemode : public Component {
public:
    Ref<CustomLobby> myLobby;
    int modeId = 0;

    void TurnedOn(bool state);
};

} // namespace tolvenar
