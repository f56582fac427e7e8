#pragma once

#include "engine/scene/World.h"
#include "game/bots/creatures/Unicrab.h"
#include "game/bots/creatures/guardians/Ghosts.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/powerups/Swords.h"
#include "game/world/secrets/Collections.h"
#include "game/world/secrets/Dens.h"
#include "game/world/secrets/FishingRod.h"
#include "game/world/secrets/Keys.h"
#include "game/world/secrets/NarwhalShrine.h"
#include "game/world/secrets/Treasures.h"
#include "game/world/secrets/UnicornGate.h"
#include "game/world/secrets/YetiPlate.h"
#include "support/OnlineTest.h"

namespace tolvenar {

/// A player who solves secrets with the mouse and the keyboard. Only the long walks between them are skipped.
class SecretsPlay : public OnlineTest {
public:
    /// Everything of that class that has a view, active or not.
    template <class T>
    static List<Ref<T>> All() {
        List<Ref<T>> found;
        for (const auto& view : Network::Views())
            if (const auto it = view->object.Get<T>()) found.Add(it);
        std::ranges::sort(found, {}, [](const Ref<T>& it) { return it->object.template Get<NetworkView>()->Id(); });
        return found;
    }
    template <class T>
    static T& The() {
        return *All<T>()[0];
    }

    void Fetch(Item& item) {
        const auto taken = [&] {
            Stand(*Human(), item.object.Position());
            RunFor(0.1f);
            if (!item.isPowerUp) Press(Key::E);
            RunFor(0.3f);
            return item.myBixel == Human().As<Bixel>();
        };
        for (int tries = 0; !taken(); ++tries)
            if (tries == 5) throw std::runtime_error("could not take " + item.object.name);
    }

    /// Takes the next `count` keys that are left, and walks each up to the secret from `distance` before it.
    template <class KeyType, class Receiver>
    void Bring(int count = 1, float distance = 16) {
        for (const auto& key : All<KeyType>()) {
            if (key->destroyed || count-- <= 0) continue;
            Fetch(*key);
            const SceneObject& secret = The<Receiver>().object;
            Stand(*Human(), secret.Position() + secret.Forward() * distance);
            WalkUntil(secret, [&] { return key->destroyed; });
        }
    }

    void CatchTheFish() {
        FishingRod& rod = The<FishingRod>();
        Fetch(rod);
        Await([&] { return rod.f->onHook; }, "a bite", 90);
        Press(MouseButton::Left);
        Await([&] { return rod.skrtedOnEm; }, "the catch");
        RunFor(3);
        Press(Key::E);
        RunFor(0.2f);
    }

    /// Steps on the code's pads from `first` up to `end`; with `slip`, on the pad beside each.
    void StepCode(int first, int end, int slip = 0) {
        const NarwhalPoints& panel = The<NarwhalPoints>();
        for (int place = first; place < end; ++place) {
            const std::string digit =
                std::to_string((panel.correctCode.at(place) - '0' + slip) % NarwhalPoints::digits);
            for (const auto& pad : World::FindAll<NarwhalPoint>()) {
                if (pad->id != digit) continue;
                Stand(*Human(), pad->object.ToWorld({0, 0, 7}));
                WalkTo(pad->object.Position());
                RunFor(0.3f);
            }
        }
    }

    /// Shoots the ball towards the plate, until the seal is within `distance` of it or has stepped on it.
    void HerdTheSeal(float distance) {
        const SceneObject& ball = The<SealBall>().object;
        const Ref<Seal> seal = The<Seal>();
        const Vec3 plate = The<YetiPlate>().object.Position();
        for (int shots = 0; seal && !seal->used && Distance(seal->object.Position(), plate) > distance; ++shots) {
            if (shots == 20) throw std::runtime_error("the seal did not get there");
            Stand(*Human(), (ball.Position() - Direction(ball.Position().Flat(), plate) * 14).WithY(0.5f));
            AimAt(ball.Position());
            Press(MouseButton::Left);
            RunFor(1);
            Await([&] { return !seal || seal->used || ball.Parent(); }, "the seal to catch up", 20);
        }
    }

    void StrikeTheCaptain() {
        const GhostBixel& captain = The<GhostBixel>();
        for (int swings = 0; !captain.WasHorned(); ++swings) {
            if (swings == 10) throw std::runtime_error("the sword never struck");
            Stand(*Human(), captain.object.Position() - Human()->object.Forward() * 4.5f + Vec3::down * 4);
            Press(MouseButton::Left);
            RunFor(0.6f);
        }
    }

private:
    void WalkUntil(const SceneObject& goal, const std::function<bool()>& done) {
        AimAt(goal.Position() + Vec3::up * 4);
        Hold(Key::W);
        const bool taken = RunUntil(done, 3);
        Release(Key::W);
        if (!taken) throw std::runtime_error("the key was not taken by " + goal.name);
    }
};

/// How one secret is solved, in two halves, and what comes of it.
struct Solution {
    const char* map;
    const char* achievement; // its identifier; empty for none
    const char* prize;       // the name of the creature or the mount; empty for loot
    void (*begin)(SecretsPlay&);
    void (*finish)(SecretsPlay&);
};

inline const Solution solutions[] = {
    {"ChristmasHome", "mouse", "MechaMouse", [](SecretsPlay&) {},
     [](SecretsPlay& p) { p.Bring<MouseCheese, MouseHole>(); }},
    {"ChristmasHome", "ginger", "GingerbreadMan", [](SecretsPlay& p) { p.Bring<GumDrop, GingerbreadHouse>(2, 24); },
     [](SecretsPlay& p) { p.Bring<GumDrop, GingerbreadHouse>(1, 24); }},
    {"NorthPole", "snowman", "KillerSnowMan", [](SecretsPlay& p) { p.Bring<SnowmanPart, SnowMan>(); },
     [](SecretsPlay& p) { p.Bring<SnowmanPart, SnowMan>(); }},
    {"NorthPole", "igloo", "ElectricEskimo", [](SecretsPlay& p) { p.CatchTheFish(); },
     [](SecretsPlay& p) { p.Bring<FishKey, EskimoDoor>(1, 26); }},
    {"NorthPole", "yeti", "Yeti", [](SecretsPlay& p) { p.HerdTheSeal(50); }, [](SecretsPlay& p) { p.HerdTheSeal(0); }},
    {"NorthPole", "", "Narwhal",
     [](SecretsPlay& p) {
         p.Bring<UnicornKey, NarwhalShrine>(1, 12);
         p.StepCode(0, 4, 1); // a wrong code clears the panel
         p.StepCode(0, 2);
     },
     [](SecretsPlay& p) { p.StepCode(2, 4); }},
    {"BixelCove", "", "", [](SecretsPlay& p) { p.Bring<ChestKey, OpenChest>(1, -16); },
     [](SecretsPlay& p) { p.Bring<UnicrabHorn, UnicrabHornDetector>(1, 10); }},
    {"BixelCove", "mermaid", "MagicalMermaid", [](SecretsPlay& p) { p.Bring<CandlePart, CandleStick>(2, 12); },
     [](SecretsPlay& p) { p.Bring<CandlePart, CandleStick>(1, 12); }},
    {"BixelCove", "ghost", "GhostShip", [](SecretsPlay&) {},
     [](SecretsPlay& p) {
         p.Fetch(SecretsPlay::The<GhostSword>());
         p.StrikeTheCaptain();
     }},
    {"EasterLand", "unicorn", "Unicorn", [](SecretsPlay&) {},
     [](SecretsPlay& p) { p.Bring<UnicornKey, UnicornGate>(1, -18); }},
};

} // namespace tolvenar
