#pragma once

#include "game/world/secrets/Secret.h"

namespace tolvenar {

class ParticleSystem;
class Text;

/// Types out a creature's name over its den, lets it blink, and takes it back.
class MechaMouseText : public Component {
public:
    Ref<Text> textMesh;
    float speed = 0.05f; // seconds a letter

    Routine Animate() { return Announce("MECHA-MOUSE"); }
    Routine AnimateEskimo() { return Announce("ELECTRIC-ESKIMO"); }

private:
    Routine Announce(std::string title);
};

/// A creature's home, which one key opens: a little scene, a pause, and then it bursts.
class Den : public Secret {
public:
    /// On the machine of the player who brings the key.
    void Deliver(int team) const { netView->Call(name, To::All, team, Network::LocalPlayer()); }
    bool IsOpened() const { return opened; }

protected:
    static constexpr float suspense = 3; // seconds

    /// `name` is that of the key's call and of the achievement.
    Den(const char* name, const char* wakeCall) : name(name), wakeCall(wakeCall) {}

    void Open(int team, Player activator);
    void ActivateCreature(int team);
    void SyncMe(bool creatureIsActive);

    virtual AIBot& Creature() const = 0;
    /// What happens up to the burst.
    virtual Routine Prelude() = 0;
    virtual void Burst(bool forJoiner) = 0;

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    Routine OpenMouseHole();

    const char *name, *wakeCall;
    RoutineHandle sequence;
    int solversTeam = 0;
    bool opened = false;
};

/// The looks of the mouse hole.
class MouseHoleOpen : public Component {
public:
    Ref<MechaMouseText> mouseText;
    Ref<SceneObject> mouse, cheese; // props; the cheese is inactive
    List<Ref<ParticleSystem>> particles;
    List<Ref<SceneObject>> toDeactivate, toActivate; // the closed and the open hole

    /// The mouse runs out, and drags the cheese in.
    Routine MousePopOutOfHole();
    void OpenMouseHole();

private:
    bool opened = false;
};

class MouseHole : public Den {
public:
    Ref<AIBot> mechaMouse;
    Ref<MouseHoleOpen> mouseHole;

    MouseHole() : Den("MechaMouse", "ActivateMouse") {}
    static void DeclareCalls(Calls<MouseHole>& calls);

private:
    AIBot& Creature() const override { return *mechaMouse; }
    Routine Prelude() override;
    void Burst(bool) override { mouseHole->OpenMouseHole(); }
};

class EskimoDoor : public Den {
public:
    Ref<AIBot> electricEskimo;
    Ref<SceneObject> igloo, iglooDoor;
    Ref<SceneObject> explodeIgloo, explosion; // inactive
    Ref<SceneObject> fakeEskimo, eskimoStart, eskimoEnd;
    Ref<MechaMouseText> eskimoText;
    Vec3 openRot{-89.98f, 0, 90}, closedRot{-89.98f, 0, 0};

    EskimoDoor() : Den("ElectricEskimo", "ActivateEskimo") {}
    static void DeclareCalls(Calls<EskimoDoor>& calls);

private:
    AIBot& Creature() const override { return *electricEskimo; }
    Routine Prelude() override;
    void Burst(bool forJoiner) override;
    void SetAjar(float share) const;
};

} // namespace tolvenar
