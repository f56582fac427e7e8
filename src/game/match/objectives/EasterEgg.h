#pragma once

#include "game/vehicles/Vehicle.h"

namespace tolvenar {

class ParticleSystem;

/// Scores for the team that carries it to its basket or, against Santa, for Santa when it is shot to pieces.
/// It fills its carrier's arms, so it takes the place of every attack as a vehicle does, but it is not ridden.
class EasterEgg : public Vehicle {
public:
    std::string eggGot = "Your team got an egg!", enemyGot = "Enemy team got an egg :(";
    /// Optional: what draws the eye until it has scored, and what greets it in the basket.
    Ref<ParticleSystem> beacon, pointEffect;
    bool isBixelsOnly = false;
    /// It has scored, and is only a decoration now.
    bool disabledInBasket = false;

    EasterEgg() { isVehicle = false; }
    static void DeclareCalls(Calls<EasterEgg>& calls);

    bool CanBeTakenBy(const Bixel& bixel) const override { return !disabledInBasket && Item::CanBeTakenBy(bixel); }
    bool CanLoseHealth() const override { return !isBixelsOnly && !disabledInBasket; }
    void Equip(int id) override;
    void SetPosition() override;
    void Drop() override;
    void Destroy() override;
    /// Takes a loose egg back to where it was hidden.
    void ResetPosition();
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Against Santa.
    static constexpr int bixelTeam = 0, santaTeam = 1;

    virtual void ScorePoint(int scorer);
    /// Who scores when it is destroyed.
    virtual int Destroyers() const { return santaTeam; }
    void AwardPoint(int scorer, const std::string& ours, const std::string& theirs) const;

private:
    void DisableInBasket(Vec3 position, Quat rotation);
    void ShowOverheadBar(Color color) const;

    Vec3 sPos;
};

/// The volume into which a team brings its eggs.
class EasterBasket : public Component {
public:
    int team = 0;
    /// Its team, and an emblem, for a hunt between two teams of Bixels.
    int bixelBattleTeam = 0;
    Ref<SceneObject> bixelSprite;

    void OnCreate() override;
};

} // namespace tolvenar
