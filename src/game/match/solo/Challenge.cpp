/*
 * Sets up and scores a solo challenge, and keeps its list page on the selected character. The page
 * hands that character's number to its challenges, where it picks the player's template, the
 * targets and the key of the stored stars. Begin spawns enemies, targets and player and adds up
 * what has to be beaten; CompleteObjective counts that number down and reports the win at zero.
 */
#include "game/match/solo/Challenge.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/bots/creatures/AIBot.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/modes/Map.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr int enemyTeam = 1;

// The template must hold a Bixel or a Santa: whatever is not a Bixel is read as a Santa without a
// check.
Character& Spawn(const Template& character, Vec3 position) {
    NetworkSpawner& spawner = *NetworkSpawner::instance;
    if (const auto bixel = character.Read<Bixel>()) return spawner.NetworkSpawnBixel(bixel->bixelId, position);
    return spawner.NetworkSpawnSanta(character.Read<Santa>()->santaId, position);
}

} // namespace

void Challenge::StartChallenge() { GameManager::instance->NewStartChallenge(*this); }

void Challenge::Begin() {
    objectiveCount = 0;
    for (int i = 0; i < enemies.Count(); ++i) CountEnemy(SpawnEnemy(i), enemies[i].health);
    if (objectives.HasIndex(charId)) SpawnTargets(objectives[charId]);

    Character& player = Spawn(PlayerTemplate(), spawnPosition.position);
    player.object.SetRotation(spawnPosition.rotation);
    player.team = 0;
    player.SetPartOfChallenge();
}

Health& Challenge::SpawnEnemy(int index) const {
    const EnemyObjectives& entry = enemies[index];
    if (entry.a) {
        AIBot& creature = *entry.a.Create(entry.position).Get<AIBot>();
        AllocateViewIds(creature.object, ViewHolder::Room);
        creature.SetTeam(enemyTeam);
        creature.SetEnabled(true);
        return creature;
    }
    Character& bot = Spawn(entry.c, entry.c.Read<Bixel>() ? GetSpawnPos(index) : entry.position);
    bot.MakeBot(enemyTeam, index);
    return bot;
}

// In a Santa challenge, a Bixel enemy's own position goes unused and a random spawn takes its
// place, so the map must be set there.
Vec3 Challenge::GetSpawnPos(int enemy) const {
    return type == Type::BIXEL ? enemies[enemy].position : map->GetRandomSpawn();
}

void Challenge::SpawnTargets(const CharacterObjectives& entry) {
    if (entry.isCharacter) {
        Character& bot = Spawn(entry.objectives, entry.spawnPosParemt->Position());
        bot.object.SetLocalScale(entry.localScale);
        bot.MakeBot(enemyTeam, 0);
        return CountEnemy(bot, entry.health);
    }
    List<Ref<SceneObject>> points = entry.spawnPosParemt->Children();
    // Three children add 3 to the count; without any, the parent stands in and adds 1.
    if (points.empty()) points.Add(entry.spawnPosParemt);
    for (const Ref<SceneObject>& point : points) {
        SceneObject& target = entry.objectives.Create(point->Position(), point->Rotation());
        target.SetLocalScale(entry.localScale);
        AllocateViewIds(target, ViewHolder::LocalPlayer);
        ++objectiveCount;
    }
}

void Challenge::CountEnemy(Health& enemy, int health) {
    enemy.SetPartOfChallenge();
    enemy.SetMaxHealth(health);
    ++objectiveCount;
}

void Challenge::CompleteObjective() {
    // With two enemies and three targets, the fifth call wins. Further calls go below zero and
    // report nothing.
    if (--objectiveCount == 0) Match::Get().CompleteChallenge(true);
}

const Template& Challenge::PlayerTemplate() const {
    const GameManager& game = *GameManager::instance;
    return (type == Type::BIXEL ? game.bixelChars : game.santaChars)[charId];
}

// With the default times, a win in 30 seconds still earns three stars and one in 80 earns two; a
// slower one earns one.
int Challenge::StarsFor(float seconds) const {
    if (seconds <= ThreeStarTime()) return 3;
    return seconds <= TwoStarTime() ? 2 : 1;
}

std::string Challenge::StarKey() const {
    const Template& player = PlayerTemplate();
    // An id of 3 with a challengeId of 2 gives 3 + 12 * 2 = 27. Ids have to stay below setSize, or
    // they run into the numbers of the next challengeId.
    return fmt::format("{} {}-{}", player.Name(), level, id + setSize * player.Read<Character>()->challengeId);
}

int Challenge::StoredStars() const { return Preferences::GetInt(StarKey()); }

void Challenge::SetCharacter(int character) {
    // Set before StoredStars, whose key depends on it.
    charId = character;
    // The index is the number of stars; a stored number outside 0 to 3 shows noStar.
    const List<Picture> pictures{noStar, oneStar, twoStar, threeStar};
    const int earned = StoredStars();
    stars->picture = pictures.HasIndex(earned) ? pictures[earned] : noStar;
}

void ChallengeManager::OnFrame() {
    if (Selected() != curSelected) Refresh();
}

int ChallengeManager::Selected() const {
    const GameManager& game = *GameManager::instance;
    return type == Challenge::Type::BIXEL ? game.GetSelectedBixel() : game.GetSelectedSanta();
}

void ChallengeManager::Refresh() {
    const GameManager& game = *GameManager::instance;
    curSelected = Selected();
    pic->picture = type == Challenge::Type::BIXEL ? game.GetSelectedBixelImg() : game.GetSelectedSantaImg();
    for (const Ref<Challenge>& challenge : challenges) challenge->SetCharacter(curSelected);
}

} // namespace tolvenar
