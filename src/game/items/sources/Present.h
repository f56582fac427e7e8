#pragma once

#include "game/characters/Health.h"
#include "game/match/network/NetworkSpawn.h"

namespace tolvenar {

class Animator;
class AudioSource;
class MeshRenderer;
class RigidBody;

/// A big present that blows its lid, and gives up an item, after enough hits on its gift boxes and books.
class Present : public NetworkSpawn {
public:
    int needed = 6, count = 0;
    bool opened = false;
    Ref<Animator> anim;        // of the lid
    List<Ref<Animator>> sides; // they fall open on the same trigger
    Ref<SceneObject> spawnSpot;
    Ref<RigidBody> topBox;
    Ref<Collider> botCollider; // of the closed box

    static void DeclareCalls(Calls<Present>& calls);

    /// One more hit, on every machine.
    void AddTo();

private:
    void Open();
    void BlowTop() const;
    void ConnectedPlayerLoaded(Player player) override;
};

/// Counts every hit towards its present, and reddens.
class MysteryGift : public Health {
public:
    Ref<Present> present;
    List<Ref<MeshRenderer>> boxes;
    Ref<AudioSource> sound;
    float toAdd = 0.05f;

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    bool IsTargetable() const override { return false; }

private:
    Routine Jiggle();

    float curAmount = 0;
};

/// Slides out at its first hit, which counts towards its present.
class YellowBook : public Health {
public:
    Ref<Present> present;

    static void DeclareCalls(Calls<YellowBook>& calls);

    void LoseHealth(int, Vec3, Vec3, int) override { Effect(); }
    bool IsTargetable() const override { return false; }
    void ConnectedPlayerLoaded(Player joiner) override;

private:
    void Effect();
    Routine SlideOut();

    bool hit = false;
};

} // namespace tolvenar
