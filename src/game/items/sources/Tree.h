#pragma once

#include "engine/math/Color.h"
#include "game/match/network/NetworkSpawn.h"

namespace tolvenar {

class MeshRenderer;
class ParticleSystem;

/// Grows a star now and then, and glows until it is taken.
class Tree : public NetworkSpawn {
public:
    Ref<ParticleSystem> particleSys, glowEffect;
    Ref<MeshRenderer> treeRenderer; // its material's emission is the tree at its brightest
    Ref<SceneObject> starPower;     // where a star grows
    Color glowStartCol;
    float starPowerSpawnTime = 0; // seconds of darkness before the next star
    bool isOn = false;

    static void DeclareCalls(Calls<Tree>& calls);

    void TurnOn();
    void TurnOff();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ConnectedPlayerLoaded(Player player) override;
    void DrawWait();
    void FadeTo(float target);
    void Shine(float amount);

    Color startCol;
    float timer = 0, brightness = 0;
    RoutineHandle fade;
};

} // namespace tolvenar
