#pragma once

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Character;

/// Hands that hammer on the keyboard and the mouse while a match is played. Chance alone would never find an item, a
/// ride or a secret, so every few seconds the player's character is also put down at one.
class RandomPlayer : public Component {
public:
    /// One that stays for as long as this machine's game runs.
    static RandomPlayer& SitDown(std::uint64_t seed);

    /// Hands off the controls.
    bool resting = false;

    void OnFrame() override;

private:
    void MoveAFinger();
    void Look(const Character& character);
    void VisitSomething(Character& character);
    List<Vec3> Sights(const Character& character);
    void LetGo();

    Rng chance;
    float nextVisit = 0; // seconds
    List<Key> keysDown;
    List<MouseButton> buttonsDown;
};

} // namespace tolvenar
