// The seats, the vote options and the countdown, as the page shows them.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/lobby/GameLobby.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

// About 0.49. The float divisor matters: in whole numbers 125 / 255 would be 0.
constexpr float emptySeatAlpha = 125 / 255.f;
constexpr float losingOptionAlpha = 0.4f;

} // namespace

std::string GameLobby::Bot::Name(int botId) { return fmt::format("Bot {}", botId + 1); }

// Also wipes the last occupant's team colour and icon, so ShowTeam has to come after this.
void GameLobby::Slot::Activate(Player seated) {
    player = std::move(seated);
    isBot = false;
    name->text = player.NickName();
    ResetColor();
}

void GameLobby::Slot::ActivateAsBot(int id) {
    // Comes first, since it clears isBot and the name, which are set below.
    Activate({});
    isBot = true;
    botId = id;
    name->text = Bot::Name(id);
}

void GameLobby::Slot::ShowTeam(const GameMode::Team& team) const {
    pic->color = team.teamColor;
    teamIcon->picture = team.teamIcon;
    teamIcon->SetAlpha(1);
}

void GameLobby::Slot::ResetColor() const {
    pic->color = bgColor.WithAlpha(1);
    teamIcon->SetAlpha(0);
}

void GameLobby::Slot::Reset() {
    Activate({});
    name->text = "Searching...";
    // Set last because Activate, through ResetColor, makes the background opaque.
    pic->SetAlpha(emptySeatAlpha);
}

void GameLobby::Slot::ChangeButtons(bool state) const { SetAllActive({switchTeam->object, kick->object}, state); }

void GameLobby::VoteOption::Initialize(Ref<GameMode> offeredMode, Ref<Map> offeredMap) {
    mode = offeredMode;
    map = offeredMap;
    mapName->text = map->displayName;
    gameMode->text = mode->GetName();
    (picture ? picture : button->image)->picture = map->picture;
}

void GameLobby::VoteOption::SetVotes(int count) {
    voteCount = count;
    vote->text = fmt::format("{} votes", count);
}

void GameLobby::VoteOption::SetVoted(bool voted) const { vote->color = voted ? Color::green : Color::white; }

void GameLobby::VoteOption::SetWinner(bool won) const {
    // The disabled tint shows only on a button that can't be pressed, so winner and losers are all
    // switched off; Reset makes them pressable again.
    button->SetInteractable(false);
    button->tints.disabled = Color::white.WithAlpha(won ? 1 : losingOptionAlpha);
}

void GameLobby::VoteOption::Reset() {
    button->SetInteractable(true);
    SetVotes(0);
    SetVoted(false);
}

// Doesn't touch the countdown flag, so the locked countdown can show its seconds without OnFrame
// counting as well. The fraction is cut off: 4.9 shows as 4 and anything below 0 as 0, while timer
// keeps the exact value.
void GameLobby::Countdown::Show(float seconds) {
    timer = seconds;
    text->object.SetActive(true);
    text->SetNumber(static_cast<int>(std::max(seconds, 0.f)));
}

void GameLobby::Countdown::Reset() {
    // OnFrame counts only while this is set, so clearing it ends the vote's countdown.
    countdown = false;
    text->object.SetActive(false);
}

// Fills the seats from the front and resets the rest. Once a mode is locked, occupants are grouped
// by team, players before bots, and a player whose team property matches none of its teams gets no
// seat.
void GameLobby::UpdateLobby() {
    int next = 0;
    const auto seat = [&](const GameMode::Team* team, const auto& activate) {
        // Occupants beyond the last seat are left out.
        if (!players.HasIndex(next)) return;
        Slot& slot = players[next++];
        activate(slot);
        if (team) slot.ShowTeam(*team);
    };
    if (lockedMode) {
        for (const GameMode::Team& team : lockedMode->teams) {
            for (const Player& player : Network::Players())
                if (BixelNetworkManager::GetOthersNetworkTeam(player) == team.id)
                    seat(&team, [&](Slot& slot) { slot.Activate(player); });
            for (int id = 0; id < bots.Count(); ++id)
                if (bots[id].team == team.id) seat(&team, [&](Slot& slot) { slot.ActivateAsBot(id); });
        }
    } else {
        // Before the lock no teams are shown and bots take no seats.
        for (const Player& player : Network::Players()) seat(nullptr, [&](Slot& slot) { slot.Activate(player); });
    }
    while (players.HasIndex(next)) players[next++].Reset();
}

void GameLobby::ShowScreen(bool lobby) const {
    if (searchScreen) searchScreen->SetActive(!lobby);
    if (lobbyScreen) lobbyScreen->SetActive(lobby);
}

void GameLobby::DisplayLobby() { ShowScreen(true); }

void GameLobby::DisableOnLock() { quitButton->SetInteractable(false); }

void GameLobby::EnableOnReset() { quitButton->SetInteractable(true); }

} // namespace tolvenar
