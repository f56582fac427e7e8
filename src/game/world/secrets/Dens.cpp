/*
 * Plays the scene in which a key opens a den and its creature breaks out. `Open` starts one
 * sequence on each machine that accepts it: the den's own `Prelude`, its `Burst`, and then the
 * decision to wake the creature. `ActivateCreature` cuts short a sequence that lags behind that
 * decision. A joiner is sent the opening if it is still running, or else the finished state
 * through `SyncMe`.
 */
#include "game/world/secrets/Dens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/bots/creatures/AIBot.h"

namespace tolvenar {
namespace {

constexpr int blinkSteps = 7, lettersPerBlink = 10;
constexpr float dashTime = 0.5f, dragTime = 1, doorTime = 1;

} // namespace

// `title` is taken by value because the routine outlives the call. It must not be empty, as
// `size() - 1` would wrap round. At the default speed the eleven letters of MECHA-MOUSE type for
// 0.5 s, blink for 3.5 s and vanish in another 0.5 s.
Routine MechaMouseText::Announce(std::string title) {
    for (std::size_t letters = 1; letters < title.size(); ++letters) {
        textMesh->text = title.substr(0, letters);
        co_await Seconds(speed);
    }
    for (int step = 0; step < blinkSteps; ++step) {
        textMesh->text = step % 2 == 0 ? title : "";
        co_await Seconds(speed * lettersPerBlink);
    }
    for (std::size_t letters = title.size() - 1; letters > 0; --letters) {
        textMesh->text = title.substr(0, letters);
        co_await Seconds(speed);
    }
    textMesh->text = "";
}

// Every den

void Den::Open(int team, Player activator) {
    // A call that fails the first test leaves `opened` alone, so a proper one can still open the
    // den; a second key changes nothing.
    if (!SentBy(activator) || std::exchange(opened, true)) return;
    Reward(activator, name);
    solversTeam = team;
    sequence = Start(OpenMouseHole());
}

Routine Den::OpenMouseHole() {
    co_await Prelude();
    Burst(false);
    Decide(wakeCall, solversTeam);
}

void Den::ActivateCreature(int team) {
    if (sequence && !Network::IsMaster()) { // this machine's scene runs late
        sequence.Stop();
        Burst(false);
    }
    Wake(Creature(), team);
}

void Den::SyncMe(bool creatureIsActive) {
    opened = true;
    sequence.Stop();
    Burst(true);
    Creature().object.SetActive(creatureIsActive && !Creature().dead);
}

void Den::ConnectedPlayerLoaded(Player joiner) {
    if (sequence) // the joiner plays it too, and so can finish it as the master
        netView->Call(name, joiner, solversTeam, Network::LocalPlayer());
    else if (opened)
        netView->Call("SyncMe", joiner, Creature().object.IsActive());
}

// The mouse hole

Routine MouseHoleOpen::MousePopOutOfHole() {
    cheese->SetActive(true);
    const Vec3 mouseStart = mouse->Position(), cheesePos = cheese->Position();
    co_await Over(dashTime, [&](float t) { mouse->SetPosition(Lerp(mouseStart, cheesePos, t)); });
    co_await Over(dragTime, [&](float t) {
        mouse->SetPosition(Lerp(cheesePos, mouseStart, t));
        cheese->SetPosition(mouse->Position());
    });
}

void MouseHoleOpen::OpenMouseHole() {
    // A den can burst again, as when `SyncMe` reaches a hole already open, and the title and sound
    // must not start over.
    if (std::exchange(opened, true)) return;
    Start(mouseText->Animate());
    object.Get<AudioSource>()->Play();
    for (const auto& burst : particles) burst->Play();
    SetAllActive(toDeactivate, false);
    SetAllActive(toActivate, true);
}

void MouseHole::DeclareCalls(Calls<MouseHole>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("MechaMouse", &MouseHole::Open, From::Anyone);
    calls.Add("ActivateMouse", &MouseHole::ActivateCreature, From::Owner);
    calls.Add("SyncMe", &MouseHole::SyncMe, From::Owner);
}

Routine MouseHole::Prelude() {
    // The mouse's 1.5 s run beside the 3 s wait, not before it, so the burst comes after 3 s in
    // all.
    Start(mouseHole->MousePopOutOfHole());
    co_await Seconds(suspense);
}

// The igloo

void EskimoDoor::DeclareCalls(Calls<EskimoDoor>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("ElectricEskimo", &EskimoDoor::Open, From::Anyone);
    calls.Add("ActivateEskimo", &EskimoDoor::ActivateCreature, From::Owner);
    calls.Add("SyncMe", &EskimoDoor::SyncMe, From::Owner);
}

Routine EskimoDoor::Prelude() {
    fakeEskimo->SetActive(true);
    // Opening, closing and the pause add up to 5 s before the burst.
    co_await Over(doorTime, [this](float t) { SetAjar(t); });
    co_await Over(doorTime, [this](float t) { SetAjar(1 - t); });
    co_await Seconds(suspense);
}

// At 0 the door is closed and the figure at its start, at 1 it is open and the figure at its end;
// at 0.5 the default angles give a z of 45.
void EskimoDoor::SetAjar(float share) const {
    iglooDoor->SetLocalEuler(Lerp(closedRot, openRot, share));
    fakeEskimo->SetPosition(Lerp(eskimoStart->Position(), eskimoEnd->Position(), share));
}

void EskimoDoor::Burst(bool forJoiner) {
    if (!forJoiner) Start(eskimoText->AnimateEskimo());
    SetAllActive({fakeEskimo, igloo}, false);
    SetAllActive({explosion, explodeIgloo}, true);
}

} // namespace tolvenar
