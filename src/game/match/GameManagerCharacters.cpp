// What the match does with its characters' bodies.
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/GameManager.h"
#include "game/match/input/MouseLook.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/santa/Santa.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

/// A body whose seat has gone plays on with this id until it dies.
constexpr int noSeat = -1;

// Builds a new list without empty references or repeats, so callers can dereference every entry
// unchecked and a change made per body happens once for each.
List<Ref<Character>> EachOnce(const List<Ref<Character>>& characters) {
    List<Ref<Character>> distinct;
    for (const Ref<Character>& character : characters)
        if (character) distinct.AddOnce(character);
    return distinct;
}

// Works from where the body stands, so it can run only once the body has been spawned. The human
// spawns below dereference _currentMap unchecked and need a map to be set.
void TurnInwards(const Map& map, Character& spawned) {
    spawned.mouseL->Face(map.SpawnHeading(spawned.object.Position()));
}

} // namespace

void GameManager::RemoveCharacter(Ref<Character> character) {
    if (curCharacters.Contains(character)) curCharacters.Add(character);
}

List<Ref<Character>> GameManager::LivingCharacters() const {
    List<Ref<Character>> living = EachOnce(curCharacters);
    // Reading dead here relies on EachOnce having dropped the empty references.
    living.RemoveIf([](const Ref<Character>& character) { return character->dead; });
    return living;
}

void GameManager::SpawnBixel(int team) {
    TurnInwards(*_currentMap, NetworkSpawner::instance->NetworkSpawnBixel(selectedBixel, GetSpawnPos(team)));
}

void GameManager::SpawnSanta(int team) {
    TurnInwards(*_currentMap, NetworkSpawner::instance->NetworkSpawnSanta(selectedSanta, GetSpawnPos(team)));
}

void GameManager::SpawnBixelBot(int team, int botId) {
    // The upper bound is the smaller of the two counts, so a botAmount of 8 with 5 entries in
    // bixelChars gives 5.
    const int variant = Random::Range(botMin, std::min(botAmount, bixelChars.Count()));
    Bixel& bot = NetworkSpawner::instance->NetworkSpawnBixelBot(variant, GetSpawnPos(team));
    bot.netView->Call("MakeBot", To::All, team, botId);
}

void GameManager::SpawnSantaBot(int team, int botId) {
    Santa& bot = NetworkSpawner::instance->NetworkSpawnSantaBot(0, GetSpawnPos(team));
    bot.netView->Call("MakeBot", To::All, team, botId);
}

// Does nothing if the mode lacks the team or the bot already has a living body, so a repeated
// request cannot give one bot id two bodies.
void GameManager::SpawnMissingBot(int team, int botId) {
    const GameMode::Team* side = currentMode->FindTeam(team);
    if (side && !HasLivingBody(botId)) side->SpawnTeamBot(team, botId);
}

void GameManager::RespawnCharacter() {
    if (IsPlaying() && currentMode) {
        // The camera in use and its listener are switched off before the mode spawns the new
        // character.
        if (const Ref<Camera> camera = Camera::Main()) {
            if (const auto listener = camera->object.Get<AudioListener>()) listener->SetEnabled(false);
            camera->SetEnabled(false);
        }
        currentMode->SpawnCharacter(BixelNetworkManager::GetNetworkTeam());
    }
    // Stops the countdown even when nothing was spawned.
    BixelRespawnTimer::instance->StopCountdown();
}

// Dead bodies don't count, so a bot whose old body is still listed can be given a new one.
bool GameManager::HasLivingBody(int botId) const {
    return std::ranges::any_of(LivingCharacters(),
                               [&](const auto& body) { return body->isBot && body->botId == botId; });
}

// Keeps body ids in step with the seats after one is removed. With removedId 2, id 1 stays, 2
// becomes noSeat, 3 becomes 2 and 4 becomes 3. A body listed twice would drop by two, hence
// EachOnce.
void GameManager::RenumberBotBodies(int removedId) const {
    for (const Ref<Character>& body : EachOnce(curCharacters)) {
        if (!body->isBot || body->botId < removedId) continue;
        body->botId = body->botId == removedId ? noSeat : body->botId - 1;
    }
}

void GameManager::FreezeCharacters() const {
    for (const Ref<Character>& character : EachOnce(curCharacters)) character->FreezeForEndScreen();
}

// Gives the winner spots out in list order to living human members of the winning team. Once the
// spots run out, the remaining winners stay where they are.
void GameManager::PositionWinners(int winner) const {
    if (!_currentMap) return;
    const List<Pose>& spots = _currentMap->winnerPositions;
    int taken = 0;
    for (const Ref<Character>& character : LivingCharacters()) {
        if (character->team != winner || character->isBot || !spots.HasIndex(taken)) continue;
        character->PoseAsWinner(spots[taken++]);
    }
}

} // namespace tolvenar
