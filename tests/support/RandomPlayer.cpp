#include "support/RandomPlayer.h"

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {
namespace {

const List<Key> keys = {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::Q, Key::Tab};
const List<MouseButton> buttons = {MouseButton::Left, MouseButton::Right};

void Tap(Key key) {
    Input::Post(KeyEvent{key, true});
    Input::Post(KeyEvent{key, false});
}

/// Returns whether it is down now.
template <class Button>
bool Toggle(List<Button>& down, Button button) {
    return !down.Remove(button) && down.AddOnce(button);
}

/// A body that something else holds cannot walk off, so neither is it carried off.
bool IsFreeToGo(const Character& character) {
    const auto* bixel = dynamic_cast<const Bixel*>(&character);
    return !character.IsOutOfAction() && (!bixel || !(bixel->inVehicle || bixel->hooked || bixel->disabled));
}

} // namespace

RandomPlayer& RandomPlayer::SitDown(std::uint64_t seed) {
    SceneObject& seat = SceneObject::Create("Random player");
    seat.KeepAcrossScenes();
    RandomPlayer& player = seat.Add<RandomPlayer>();
    player.chance = Rng(seed);
    return player;
}

void RandomPlayer::OnFrame() {
    GameManager& game = *GameManager::instance;
    const List<Ref<Character>> living = game.LivingCharacters();
    const auto mine = std::ranges::find_if(living, [](const auto& each) { return each->IsLocalHuman(); });
    if (mine == living.end()) {
        game.selectedBixel = chance.Range(0, game.bixelChars.Count());
        game.selectedSanta = chance.Range(0, game.santaChars.Count());
    }
    // The menus get no random keys, or the player would keep quitting.
    if (resting || !game.IsPlaying() || mine == living.end() || MenuManager::instance->paused) {
        // Escape only ever pauses; the menu's own entry resumes.
        if (MenuManager::instance->paused && chance.Chance(0.05f)) game.ResumeGame();
        return LetGo();
    }
    if (chance.Chance(0.001f)) {
        LetGo();
        return Tap(Key::Escape);
    }
    MoveAFinger();
    Look(**mine);
    if ((nextVisit -= Time::Delta()) < 0 && IsFreeToGo(**mine)) VisitSomething(**mine);
}

void RandomPlayer::MoveAFinger() {
    if (const Key key = chance.Pick(keys); chance.Chance(0.25f)) Input::Post(KeyEvent{key, Toggle(keysDown, key)});
    if (const MouseButton button = chance.Pick(buttons); chance.Chance(0.1f))
        Input::Post(MouseButtonEvent{button, Toggle(buttonsDown, button)});
    if (chance.Chance(0.003f)) Tap(Key::E);
}

void RandomPlayer::Look(const Character& character) {
    if (!chance.Chance(0.1f)) return;
    const float backToLevel = -100 * character.CameraForward().y; // pixels
    Input::Post(MouseMoveEvent{Input::MousePosition(), {chance.Range(-150, 150), backToLevel + chance.Range(-60, 60)}});
}

void RandomPlayer::VisitSomething(Character& character) {
    nextVisit = chance.Range(1.5f, 5);
    if (chance.Chance(0.2f)) MenuManager::instance->ChangeUltimateBar(100);
    const auto* bixel = dynamic_cast<const Bixel*>(&character);
    if (bixel && chance.Chance(0.1f))
        return character.RandomPowerUp(chance.Range(0, NetworkSpawner::instance->powerUps.Count()));

    const List<Vec3> sights = Sights(character);
    if (sights.empty()) return;
    character.object.SetPosition(chance.Pick(sights) + Vec3::up * (bixel ? 2.f : 8.f));
    LetGo();
    if (!bixel || !bixel->heldItem || chance.Chance(0.5f)) After(0.1f, [] { Tap(Key::E); });
}

/// The places of the other characters, of the things to take and ride, or of every trigger that belongs to a view.
List<Vec3> RandomPlayer::Sights(const Character& character) {
    List<Vec3> places;
    const int kind = chance.Range(0, 3);
    if (kind == 0)
        for (const Ref<Character>& other : GameManager::instance->LivingCharacters()) {
            // Behind the other, on this side of a wall, as nobody gets through one by walking. A copy that runs ahead
            // of its owner may stand in a wall for a moment, where the line would start past the wall's face.
            const Vec3 from = other->object.Position(), behind = from - character.object.Forward() * 6;
            if (!Physics::OverlapSphere(from, 0.1f, layers::ground, Triggers::Ignore).empty()) continue;
            const RaycastHit wall = Physics::Linecast(from, behind, layers::ground, Triggers::Ignore);
            places.Add(wall ? Lerp(from, wall.point, 0.5f) : behind);
        }
    if (kind == 1)
        for (const Ref<Item>& item : World::FindAll<Item>()) places.Add(item->object.Position());
    if (kind == 2)
        for (const Ref<Collider>& volume : World::FindAll<Collider>())
            if (volume->IsTrigger() && volume->IsEnabled() && volume->object.GetInParents<NetworkView>() &&
                !volume->object.GetInParents<Character>())
                places.Add(volume->object.Position());
    places.RemoveIf([](Vec3 place) { return place.y < -25; }); // parked
    return places;
}

void RandomPlayer::LetGo() {
    for (const Key key : std::exchange(keysDown, {})) Input::Post(KeyEvent{key, false});
    for (const MouseButton button : std::exchange(buttonsDown, {})) Input::Post(MouseButtonEvent{button, false});
}

} // namespace tolvenar
