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
    CharacterTexts texts;
};

// A character's place here is its number in stored preferences and on the network: add new ones at the end.
constexpr Member bixels[] = {
    {"Choccy",
     BuildChoccy,
     palette::sky,
     {"One tough cookie, fresh from the oven.",
      {"Chip Toss", "Throws chocolate chips, one hand after the other."},
      {"Chip Burst", "Shakes out a hail of chips at everyone close by."},
      {"Dash", "Flips out of trouble in a flash."}}},
};
constexpr Member santas[] = {
    {"Grommel",
     BuildGrommel,
     palette::pine,
     {"Who left all these cookies out for me?",
      {"Candy Gun", "Peppers the Bixels with a stream of hard candy."},
      {"Grab", "Snatches the Bixel in his sights: press again in time to eat it."},
      {"Present Bomb", "Lobs a gift that goes off where it lands."}}},
    {"Rudolph",
     BuildRudolph,
     palette::navy,
     {"They used to laugh and call me names.",
      {"Nose Laser", "Hold to burn whatever he looks at, until his nose overheats."},
      {"Grab", "Snatches the Bixel in his sights: press again in time to bolt it down."},
      {"Gravity Bomb", "Snorts out a slow orb that drags nearby Bixels into a heap."}}},
    {"Stelf",
     BuildStelf,
     palette::plum,
     {"I see you when you're sleeping. You don't see me.",
      {"Knives", "Throws icicle knives, one hand after the other."},
      {"Grapple", "Hooks a Bixel from afar, reels it in and eats it at once."},
      {"Smoke Roll", "Rolls away and stays unseen until his next knife."}}},
    {"Cupid",
     BuildCupid,
     palette::rose,
     {"I love you so much that I could eat you up.",
      {"Heart Arrow", "Shoots arrows that burst into hearts."},
      {"Snatch", "Eats the first Bixel within arm's reach."},
      {"Wing Dash", "Barges ahead. In the air, jump to flap up to three times."}}},
    {"Bunny",
     BuildBunny,
     palette::mint,
     {"Wrong holiday? Says who?",
      {"Bean Blaster", "Sprays a clip of jelly beans."},
      {"Carrot Rocket", "Fires a carrot that blows up where it hits."},
      {"Chicken Egg", "Throws an egg that hatches into an angry chicken."}}},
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
        roster.Add({member.name, Template(member.name, recipe), member.texts, member.background});
    }
    return roster;
}

} // namespace

List<RosterEntry> BixelRoster() { return Roster(bixels, &Bixel::bixelId); }

List<RosterEntry> SantaRoster() { return Roster(santas, &Santa::santaId); }

} // namespace tolvenar
