#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

class Character;
class Health;
class Image;
class Map;

/// A short level against the clock, on its button of a list page. It is won when every objective is done, and lost
/// when the player dies.
class Challenge : public Component {
public:
    enum class Type { SANTA, BIXEL };

    /// One enemy to beat.
    struct EnemyObjectives {
        Template c; // a Bixel or a Santa
        Template a; // a creature, instead
        Vec3 position;
        int health = 10;
    };

    /// What one playable character has to hit, reach or beat.
    struct CharacterObjectives {
        Template objectives;
        /// Its children are the targets' places. Without any, and for a character, it is the place itself.
        Ref<SceneObject> spawnPosParemt;
        Vec3 localScale = Vec3::one;
        bool isCharacter = false;
        int health = 10;
    };

    static constexpr int setSize = 12;

    int level = 1;
    int id = 0; // within its set
    Type type = Type::SANTA;
    /// What the player is told to do.
    std::string goal;
    Ref<Map> map;
    Pose spawnPosition;
    List<EnemyObjectives> enemies;
    /// By character number.
    List<CharacterObjectives> objectives;
    float goldTime = 20, silverTime = 40; // seconds

    Ref<Image> stars;
    Picture oneStar, twoStar, threeStar, noStar;

    void StartChallenge();
    /// Spawns enemies, targets and the player on the map, which has just loaded.
    void Begin();
    Vec3 GetSpawnPos(int enemy) const;
    void CompleteObjective();
    int ObjectivesLeft() const { return objectiveCount; }

    /// Also shows that character's stars.
    void SetCharacter(int character);
    int GetCharacter() const { return charId; }

    float ThreeStarTime() const { return goldTime * 1.5f; }
    float TwoStarTime() const { return silverTime * 2; }
    /// For a win in that time.
    int StarsFor(float seconds) const;
    /// Where the character's best result is stored.
    std::string StarKey() const;
    int StoredStars() const;

private:
    const Template& PlayerTemplate() const;
    Health& SpawnEnemy(int index) const;
    void SpawnTargets(const CharacterObjectives& entry);
    void CountEnemy(Health& enemy, int health);

    int charId = 0;
    int objectiveCount = 0;
};

/// The list page of one side. It keeps its challenges on the selected character.
class ChallengeManager : public Component {
public:
    List<Ref<Challenge>> challenges;
    Challenge::Type type = Challenge::Type::SANTA;
    Ref<Image> pic;

    void OnEnable() override { Refresh(); }
    void OnFrame() override;

private:
    int Selected() const;
    void Refresh();

    int curSelected = 0;
};

} // namespace tolvenar
