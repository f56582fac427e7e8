/*
 * Keeps the creatures in one table and makes templates from it, so that a recipe and its network
 * number travel together. CreatureNamed searches the same list by name.
 */
#include "content/creatures/Creatures.h"

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {
namespace {

struct Kind {
    const char* name;
    void (*build)(SceneObject&);
};

// A creature's place here is its number on the network.
constexpr Kind kinds[] = {
    {"KillerElf", BuildKillerElf},           //
    {"RangerElf", BuildRangerElf},           //
    {"RobinElf", BuildRobinElf},             //
    {"WizardElf", BuildWizardElf},           //
    {"Chicken", BuildChicken},               //
    {"Unicrab", BuildUnicrab},               //
    {"MilkMan", BuildMilkMan},               //
    {"KillerSnowMan", BuildKillerSnowMan},   //
    {"Yeti", BuildYeti},                     //
    {"ElectricEskimo", BuildElectricEskimo}, //
    {"MechaMouse", BuildMechaMouse},         //
    {"MagicalMermaid", BuildMagicalMermaid}, //
    {"GingerbreadMan", BuildGingerbreadMan}, //
    {"Ghost", BuildGhost},                   //
    {"GhostCaptain", BuildGhostCaptain},     //
    {"GhostShip", BuildGhostShip},           //
};

} // namespace

List<Template> CreatureTemplates() {
    List<Template> templates;
    for (const Kind& kind : kinds)
        templates.Add({kind.name, [kind, number = templates.Count()](SceneObject& root) {
                           // The recipe runs first, since it is what adds the AIBot that gets the
                           // number. `number` is the list's length before this entry goes in: 0
                           // for KillerElf, 1 for RangerElf.
                           kind.build(root);
                           root.Get<AIBot>()->aiSpawnId = number;
                       }});
    return templates;
}

// Builds the list anew on each call and returns a copy, which outlives it. The match is exact,
// capitals included.
Template CreatureNamed(std::string_view name) {
    for (const Template& creature : CreatureTemplates())
        if (creature.Name() == name) return creature;
    throw std::out_of_range(fmt::format("there is no creature named {}", name));
}

} // namespace tolvenar
