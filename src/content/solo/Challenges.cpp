/*
 * Turns the plain data of a ChallengePlan into a Challenge component that is ready to play.
 * AddChallenge copies the goal and times, finds the map, and resolves enemy names to templates
 * through EnemyOf. If the plan has places, AddPlaces makes scene objects of them and the
 * objectives refer to those.
 */
#include "content/solo/Challenges.h"

#include "content/creatures/Creatures.h"
#include "content/match/Managers.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

constexpr float bixelMiddle = 2.2f, santaMiddle = 7.8f; // just clear of the ground

// An unknown name gives an empty template, which tests as false; EnemyOf relies on that to try the
// next list.
Template Named(const List<Template>& templates, std::string_view name) {
    const auto found = std::ranges::find(templates, name, &Template::Name);
    return found == templates.end() ? Template() : *found;
}

// Tries the Bixels, then the Santas, and takes what is left for a creature, so a name found in an
// earlier list wins. Characters go into `c`, creatures into `a`.
Challenge::EnemyObjectives EnemyOf(const ChallengePlan::Enemy& enemy, const GameManager& game) {
    const auto raised = [&](float middle) { return enemy.place + Vec3::up * middle; };
    if (const Template bixel = Named(game.bixelChars, enemy.name))
        return {.c = bixel, .position = raised(bixelMiddle), .health = enemy.health};
    if (const Template santa = Named(game.santaChars, enemy.name))
        return {.c = santa, .position = raised(santaMiddle), .health = enemy.health};
    // A creature's agent sets it on the ground.
    return {.a = CreatureNamed(enemy.name), .position = raised(bixelMiddle), .health = enemy.health};
}

SceneObject& AddPlaces(SceneObject& managers, const ChallengePlan& plan) {
    const Vec3 lift = Vec3::up * (plan.twinHealth > 0 ? bixelMiddle : plan.targetHeight);
    // The parent carries the lift and the children are offsets from the first place. Places (10,
    // 0, 0) and (10, 0, 20) with a height of 2 give a parent at (10, 2, 0) and children at (0, 0,
    // 0) and (0, 0, 20).
    SceneObject& parent = managers.AddChild(plan.title, plan.places.front() + lift);
    for (Vec3 before = plan.start; const Vec3 place : plan.places) {
        // Each place looks along the way that leads to it, the first one along the way from the
        // start.
        parent.AddChild("Place", place - plan.places.front(), Quat::LookRotation((place - before).Flat()));
        before = place;
    }
    return parent;
}

// What the player faces at the start. A plan without places must name at least one enemy.
Vec3 FirstSight(const ChallengePlan& plan) { return plan.places.empty() ? plan.enemies[0].place : plan.places[0]; }

} // namespace

Challenge& AddChallenge(SceneObject& button, const GameManager& game, const ChallengePlan& plan, Challenge::Type side) {
    const bool bixel = side == Challenge::Type::BIXEL;
    auto& challenge = button.Add<Challenge>();
    challenge.id = plan.id;
    challenge.type = side;
    challenge.goal = plan.goal;
    challenge.goldTime = plan.goldTime;
    challenge.silverTime = plan.silverTime;
    challenge.spawnPosition = {plan.start + Vec3::up * (bixel ? bixelMiddle : santaMiddle),
                               Quat::LookRotation((FirstSight(plan) - plan.start).Flat())};
    // The first map with the plan's id is kept; if none has it, the field stays unset.
    for (const Ref<Map>& map : MapsOf(game.object))
        if (!challenge.map && map->id == static_cast<int>(plan.map)) challenge.map = map;
    for (const ChallengePlan::Enemy& enemy : plan.enemies) challenge.enemies.Add(EnemyOf(enemy, game));
    if (plan.places.empty()) return challenge;

    SceneObject& places = AddPlaces(game.object, plan);
    const bool twin = plan.twinHealth > 0;
    // One entry for each character of the side, in the order of its list. For a twin the entry
    // holds that same character; otherwise the entries share the plan's target.
    for (const Template& character : bixel ? game.bixelChars : game.santaChars)
        challenge.objectives.Add({.objectives = twin ? character : plan.target,
                                  .spawnPosParemt = places,
                                  .localScale = Vec3::one * plan.targetScale,
                                  .isCharacter = twin,
                                  .health = plan.twinHealth});
    return challenge;
}

} // namespace tolvenar
