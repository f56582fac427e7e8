#include "content/characters/Roster.h"

#include "content/art/Palette.h"
#include "content/characters/Cast.h"
#include "game/characters/bixel/Bixel.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

struct Member {
    const char* name;
    void (*build)(SceneObject&);
    Color background;
};

// A character's place here is its number in stored preferences and on the network: add new ones at the end.
constexpr Member bixels[] = {
    {"Choccy", BuildChoccy, palette::sky},
};
constexpr Member santas[] = {
    {"Grommel", BuildGrommel, palette::pine},
};

/// Stored stars are keyed by the template's name too, so both sides can count their challenge sets from 0.
template <class Side>
List<RosterEntry> Roster(std::span<const Member> members, int Side::* id) {
    List<RosterEntry> roster;
    for (const Member& member : members) {
        const auto recipe = [member, id, number = roster.Count()](SceneObject& root) {
            member.build(root);
            Side& character = *root.Get<Side>();
            character.*id = character.challengeId = number;
        };
        roster.Add({member.name, Template(member.name, recipe), member.background});
    }
    return roster;
}

} // namespace

List<RosterEntry> BixelRoster() { return Roster(bixels, &Bixel::bixelId); }

List<RosterEntry> SantaRoster() { return Roster(santas, &Santa::santaId); }

} // namespace tolvenar
