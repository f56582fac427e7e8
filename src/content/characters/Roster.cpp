/*
 * Turns two constant tables, one for each side, into the lists of playable characters that the
 * select screen shows. A row pairs a build function with a name, a colour and texts; Roster wraps
 * the function in a template whose recipe also stamps the character with its number. That number
 * is the row's index, so table order, list order and the ids on the built components agree by
 * construction. Both sides share the one function, which learns the side from a pointer to its id
 * field.
 */
#include "content/characters/Roster.h"

#include "content/art/Palette.h"
#include "content/characters/Cast.h"
#include "game/characters/bixel/Bixel.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

// One table row. The rows fill it by position, without field names, so a field put in the middle
// would shift the values behind it in both tables.
struct Member {
    // Serves as the entry's name and as the template's. As stars are stored under the template's
    // name, renaming a character would cut it off from the stars already earned.
    const char* name;
    // Has to leave a component of the side's class, Bixel or Santa, on the object it is given: the
    // recipe fetches that component as soon as this returns.
    void (*build)(SceneObject&);
    Color background;
    // The nested braces run in the order quoted line, left, right, shift; swapping two of the
    // inner pairs would describe the wrong attack without any compile error.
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
    {"Sugar",
     BuildSugar,
     palette::plum,
     {"Sweet, sparkly and armed to the points.",
      {"Sprinkle Gun", "Sprays sprinkles until the barrels overheat."},
      {"Big Sprinkle", "Hold to charge one huge shot, which leaves the gun smoking."},
      {"Jet Pack", "Blasts off; hold jump in the air to hover while the fuel lasts."}}},
    {"Graham",
     BuildGraham,
     palette::teal,
     {"Want some more? I brought two.",
      {"Mallow Mallet", "Brings a toasted hammer down on whoever is in front."},
      {"Hammer Throw", "Hurls a hammer and runs faster until he has fetched it."},
      {"Ground Slam", "Drops like a stone: the longer the fall, the wider the blast."}}},
    {"MrNut",
     BuildMrNut,
     palette::mint,
     {"This kitchen ain't big enough for the two of us.",
      {"Nut Shooters", "Fires his two pistols in turn."},
      {"Great Nut", "Hold to grow a nut and let go to lob it; a small one only tickles."},
      {"Nut Job", "Runs and shoots faster for a while, strewing sharp shells behind."}}},
    {"Nisiar",
     BuildNisiar,
     palette::yellow,
     {"With age come wrinkles. And terrible power.",
      {"Raisin Volley", "Hold to lift up to five raisins, and let go to loose them all."},
      {"Raisin Bomb", "Lobs a bunch that bursts on whatever it touches."},
      {"Raisin Ward", "Three seconds at double speed in which nothing hurts, or heals."}}},
    {"Ninjabread",
     BuildNinjabread,
     palette::ice,
     {"You can't catch what you can't see.",
      {"Sugar Star", "Flings a throwing star, fast and far."},
      {"Candy Blade", "A whirling slice at arm's length."},
      {"Smoke Bomb", "Vanishes and speeds up until he strikes or is struck."}}},
    {"Creameo",
     BuildCreameo,
     palette::blue,
     {"It's what's inside that counts. Here, have some.",
      {"Cream Spew", "Squeezes his filling over everyone in front."},
      {"Wafer Toss", "Throws a wafer that hits going out and harder coming back."},
      {"Roll", "Rolls at double speed until he stops or attacks."}}},
    {"Tank",
     BuildTank,
     palette::coral,
     {"The proof of the pudding is in the beating.",
      {"Rolling Pin", "Flattens whoever is in reach."},
      {"Chain Shield", "Reels an enemy in, or hauls him to the wall that it sticks in."},
      {"Block", "Hold to stop whatever comes from the front."}}},
    {"Milky",
     BuildMilky,
     palette::grass,
     {"No use crying. I'm going to spill anyway.",
      {"Squirt Gun", "A quick stream of milk."},
      {"Fruit Grenade", "Bounces, then bursts on friend and foe alike."},
      {"Milk Run", "Hold to fly wherever he looks, for up to a second."}}},
    {"Chiccy",
     BuildChiccy,
     palette::purple,
     {"I came first. Ask the egg.",
      {"Egg Toss", "Throws painted eggs, one wing after the other."},
      {"Peck", "A flurry of beak at close quarters."},
      {"Bad Egg", "Lays a bomb and hops clear of it."}}},
    {"Fortune",
     BuildFortune,
     palette::navy,
     {"I foresee... somebody else doing the fighting.",
      {"Finders Keepers", "He has no attack of his own, but uses any weapon that he finds."},
      {"Good Luck", "It does nothing, yet nobody is as hard to crack."},
      {"Happy Feet", "It does nothing either: he is the fastest Bixel as it is."}}},
};
// Numbering starts again at 0 on this side, so Grommel and Choccy are both 0. A number therefore
// identifies a character only together with its side.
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
        // The lambda keeps its own copies of the row, the field pointer and the number, so it does
        // not depend on this loop still running when a character is built. `number` is taken
        // before the entry is added, which makes it the row's index: for Graham, the third row,
        // the roster holds two entries, so his bixelId and challengeId both become 2. The build
        // call has to come first, since it adds the component that the ids are written to, and the
        // ids then win over whatever the build set.
        const auto recipe = [member, id, number = roster.Count()](SceneObject& root) {
            member.build(root);
            Side& character = *root.Get<Side>();
            character.*id = character.challengeId = number;
        };
        // The portrait is left out and stays at its default, so the template is photographed for
        // it.
        roster.Add({member.name, Template(member.name, recipe), member.texts, member.background});
    }
    return roster;
}

} // namespace

// The pointer names the side as well as the field: Side is deduced as Bixel from it. Each call
// makes a new list with new templates.
List<RosterEntry> BixelRoster() { return Roster(bixels, &Bixel::bixelId); }

// The same with Santa as the side, so the recipes fetch a Santa and fill its santaId.
List<RosterEntry> SantaRoster() { return Roster(santas, &Santa::santaId); }

} // namespace tolvenar
