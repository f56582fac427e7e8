/*
 * Writes out eight looping tunes as data and plays any of them through one function, Perform. A
 * Song holds the step timing, two themes, two solo instruments and a band; Recording turns it into
 * an AudioClip whose length is worked out from the timing and whose recipe calls Perform. Perform
 * walks the sections in order, placing the melody first and then the backing players that have
 * joined by then. Chords, melodies and patterns are text handed to Score, so their step counts
 * must agree with `stepsPerBar`.
 */
#include "content/sound/Tunes.h"

#include "content/sound/Instruments.h"

// Every tune has four sections of eight bars: the verse, the verse with more of the band, a bridge, and the verse
// with everyone.
namespace tolvenar::tunes {

using namespace instruments;

namespace {

constexpr int barsPerSection = 8;
// Perform picks its theme and doublings by section numbers 0 to 3, so a change here needs a change
// there as well.
constexpr int sectionCount = 4;

struct Theme {
    // One entry for each of the eight bars. A slash puts two chords in one bar, as in the waltz's
    // seventh, Bb/C, where F5 . D5 lies over Bb and E5 G5 E5 over C.
    std::string_view chords;
    // Bars are divided by | and hold one entry per step, so "D5 . F5 . Bb5 ." fills a bar of six.
    // The end of a verse may be a pickup: the waltz's last C5 leads into the next section.
    std::string_view melody;
};

/// An accompanying player, and the section in which it joins.
struct Backing {
    Instrument instrument;
    float gain;
    int octave;
    // Covers one bar, with one entry per step, and serves for every bar of the theme. Numbers such
    // as 1, 3 and 5 are notes of the current chord, not fixed pitches, so the pattern follows the
    // harmony.
    std::string_view pattern;
    // Sections count from 0, so 2 means the player waits for the bridge and then stays to the end.
    int joins = 0;
};

struct Song {
    float stepSeconds;
    int stepsPerBar;
    Theme verse;
    Theme bridge;
    Instrument lead;
    Instrument second; ///< takes over the second verse and shares the last
    // The list does not own its players. Their array lives as long as the Song it initialises,
    // which here is a namespace-scope constant; a Song copied from a temporary would be left with
    // a dangling list.
    std::initializer_list<Backing> band;
};

void Perform(const Song& song, Wave& wave) {
    Score score(wave, song.stepSeconds, song.stepsPerBar);
    for (int section = 0; section < sectionCount; ++section) {
        const Theme& theme = section == 2 ? song.bridge : song.verse;
        // From moves the score to the section's first bar, 0, 8, 16 or 24, and must come before
        // the parts below, which are placed from there.
        score.From(section * barsPerSection).Melody(section == 1 ? song.second : song.lead, 0.6f, theme.melody);
        if (section == 2) score.Melody(song.second, 0.25f, theme.melody, -1);
        // Three voices share the melody in the last verse, with the glockenspiel at 0.1 so that it
        // brightens the lead without covering it.
        if (section == 3) score.Melody(song.second, 0.3f, theme.melody, -1).Melody(Glockenspiel, 0.1f, theme.melody, 1);
        // Players read the theme's own chords, so the same pattern changes harmony at the bridge.
        // In the waltz, Bass plays in all four sections, Strings from bar 8 and Jingles from bar
        // 16, counting from 0.
        for (const Backing& player : song.band)
            if (section >= player.joins)
                score.Accompany(player.instrument, player.gain, player.octave, theme.chords, player.pattern);
    }
}

// The song is a template argument because the clip's recipe is a plain function pointer, which a
// capturing lambda cannot become. Each Song thus gets its own function, and must have static
// storage to be named here.
template <const Song& song>
constexpr AudioClip Recording() {
    // For the waltz this gives 0.24 x 6 x 8 x 4 = 46.08 seconds. AddSound loops a Music clip, so a
    // wrong length would leave a gap or cut into the last bar.
    return {song.stepSeconds * static_cast<float>(song.stepsPerBar * barsPerSection * sectionCount), 1,
            [](Wave& wave) { Perform(song, wave); }, AudioClip::Kind::Music};
}

// A music-box waltz.
constexpr Song menu{
    .stepSeconds = 0.24f,
    .stepsPerBar = 6,
    .verse = {"F Am Bb F Gm Dm Bb/C F", "A5 . . G5 F5 A5 | C6 . . . E5 . | D5 . F5 . Bb5 . | A5 . . . F5 . |"
                                        "G5 . . A5 Bb5 D6 | A5 . F5 . D5 . | F5 . D5 E5 G5 E5 | F5 . . . - C5"},
    .bridge = {"Bb C Am Dm Gm C7 F/Dm C7", "D6 . . C6 Bb5 D6 | C6 . G5 . E5 . | C6 . . Bb5 A5 C6 | A5 . F5 . D5 . |"
                                           "Bb5 . A5 . G5 . | E5 . G5 . Bb5 . | A5 . C6 A5 F5 A5 | G5 . . . C5 E5"},
    .lead = MusicBox,
    .second = Flute,
    .band = {{Bass, 0.4f, 2, "1 . . . - -"},
             {Harp, 0.18f, 4, "- - 1+3+5 - 1+3+5 -"},
             {Strings, 0.07f, 3, "5+10 . . 5+10 . .", 1},
             {Jingles, 0.06f, 4, "- - 1 - 1 1", 2}}};

// A scamper round the living room.
constexpr Song christmasHome{
    .stepSeconds = 0.21f,
    .stepsPerBar = 8,
    .verse = {"C Am F G C E7/Am Dm/G C",
              "E5 G5 - C6 . G5 E5 G5 | A5 . E5 . C5 D5 E5 - | F5 A5 - C6 . A5 F5 A5 | G5 . D5 . B4 C5 D5 - |"
              "E5 G5 - C6 . D6 E6 C6 | B5 . G#5 B5 A5 . E5 - | F5 A5 F5 D5 G5 . B4 D5 | C5 . E5 . C5 . - -"},
    .bridge = {"F G Em Am Dm G C/A7 D7/G7",
               "A5 . . A5 C6 . A5 . | B5 . . G5 D5 . G5 . | G5 . . G5 B5 . G5 . | A5 . . E5 C5 . E5 . |"
               "F5 E5 D5 E5 F5 . A5 . | G5 F5 D5 F5 G5 . B5 . | C6 . G5 . A5 . C#6 . | D6 . A5 F#5 G5 F5 D5 B4"},
    .lead = Marimba,
    .second = Flute,
    .band = {{Bass, 0.45f, 2, "1 . - - 5 . - -"},
             {Ukulele, 0.12f, 4, "- - 1+3+5 - - - 1+3+5 1+3+5"},
             {Jingles, 0.08f, 4, "1 - 1 1 1 - 1 1"},
             {Kick, 0.3f, 4, "1 - - - 1 - - -", 1},
             {Woodblock, 0.1f, 4, "- - 1 - - - 1 -", 2}}};

// Bells under a night sky.
constexpr Song northPole{
    .stepSeconds = 0.26f,
    .stepsPerBar = 8,
    .verse = {"Em C G D Em C Am/B7 Em",
              "B5 . E6 . B5 . G5 A5 | G5 . E5 . . . G5 A5 | B5 . D6 . B5 . G5 B5 | A5 . . . F#5 . D5 . |"
              "E5 G5 B5 . E6 . D6 B5 | C6 . G5 . E5 . G5 . | A5 . C6 A5 B5 . D#5 F#5 | E5 . . . - - G5 A5"},
    .bridge = {"C D G Em Am D G/C B7",
               "E6 . . D6 C6 . G5 . | F#5 . A5 . D6 . C6 . | B5 . . A5 G5 . D5 . | E5 . G5 . B5 . . . |"
               "C6 . . B5 A5 . E5 . | F#5 . A5 . D6 . A5 . | B5 . D6 . E6 . C6 . | B5 . . . F#5 . A5 ."},
    .lead = MusicBox,
    .second = Flute,
    .band = {{Bass, 0.4f, 2, "1 . . - 1 . 5 -"},
             {Harp, 0.17f, 3, "1 5 8 10 12 10 8 5"},
             {Strings, 0.07f, 4, "1+3+5 . . . 1+3+5 . . ."},
             {Jingles, 0.07f, 4, "1 1 1 1 1 1 1 1", 1},
             {Kick, 0.25f, 4, "1 - - 1 1 - - -", 2}}};

// A pirates' jig.
constexpr Song bixelCove{
    .stepSeconds = 0.185f,
    .stepsPerBar = 6,
    .verse = {"Dm Dm C C Dm F Gm/A7 Dm", "D5 . A4 D5 E5 F5 | A5 . F5 A5 G5 F5 | E5 . C5 G4 C5 E5 | G5 . E5 G5 F5 E5 |"
                                         "F5 E5 D5 F5 G5 A5 | C6 . A5 F5 G5 A5 | Bb5 A5 G5 E5 . C#5 | D5 . . D5 - A4"},
    .bridge = {"F C Dm Am Bb F Gm A7", "A5 . . C6 . A5 | G5 . . E5 F5 G5 | F5 . . A5 . F5 | E5 . . C5 D5 E5 |"
                                       "D5 F5 Bb5 D6 . Bb5 | C6 . A5 F5 . A5 | Bb5 . G5 D5 . G5 | A5 . G5 E5 . C#5"},
    .lead = Accordion,
    .second = SteelDrum,
    .band = {{Bass, 0.5f, 2, "1 . - 5 . -"},
             {Ukulele, 0.13f, 4, "- - 1+3+5 - 1+3+5 1+3+5"},
             {Shaker, 0.08f, 4, "1 1 1 1 1 1"},
             {Kick, 0.3f, 4, "1 - - 1 - -", 1},
             {Snare, 0.1f, 4, "- - - 1 - 1", 2}}};

// A march for tin soldiers.
constexpr Song castleWar{
    .stepSeconds = 0.23f,
    .stepsPerBar = 8,
    .verse = {"Bb Bb Eb F Bb Gm Cm/F Bb",
              "F4 . Bb4 Bb4 D5 . Bb4 D5 | F5 . . D5 F5 . - - | G5 . Eb5 G5 Bb5 . G5 . | F5 . C5 A4 C5 . - - |"
              "F4 . Bb4 Bb4 D5 . F5 F5 | G5 . . D5 Bb4 . D5 . | Eb5 . G5 Eb5 C5 . A4 C5 | Bb4 . Bb4 Bb4 Bb4 . - -"},
    .bridge = {"Gm Dm Eb Bb Cm Gm C7 F",
               "G4 . . A4 Bb4 . D5 . | F5 . . E5 D5 . A4 . | G4 . . Bb4 Eb5 . G5 . | F5 . D5 . Bb4 . - - |"
               "C5 . . D5 Eb5 . G5 . | D5 . . C5 Bb4 . G4 . | E5 . C5 E5 G5 . E5 . | F5 . C5 C5 A4 . - -"},
    .lead = Brass,
    .second = Flute,
    .band = {{Bass, 0.45f, 2, "1 . - - 5 . - -"},
             {Brass, 0.1f, 4, "- - 1+3+5 - - - 1+3+5 -"},
             {Snare, 0.13f, 4, "1 - 1 1 1 - 1 -"},
             {Kick, 0.3f, 4, "1 - - - 1 - - -"},
             {Marimba, 0.13f, 4, "1 5 8 5 1 5 8 5", 2}}};

// A skipping calypso.
constexpr Song easterIslands{
    .stepSeconds = 0.22f,
    .stepsPerBar = 8,
    .verse = {"G C D G Em Am C/D G",
              "B4 D5 - G5 . - B5 A5 | G5 . - E5 . - C5 E5 | F#5 A5 - D5 . - E5 F#5 | G5 . - D5 . - - - |"
              "E5 G5 - B5 . - A5 G5 | A5 . - E5 . - C5 E5 | G5 E5 - G5 A5 . F#5 A5 | G5 . - G5 . - - -"},
    .bridge = {"C G Am Em C G A7 D",
               "E5 . . G5 . . C6 . | B5 . . G5 . . D5 . | C5 . . E5 . . A5 . | G5 . . E5 . . B4 . |"
               "C5 E5 G5 C6 . B5 A5 G5 | B5 . . G5 . . D5 . | C#5 E5 G5 A5 . G5 E5 G5 | F#5 . . A5 . . D5 -"},
    .lead = SteelDrum,
    .second = Flute,
    .band = {{Bass, 0.45f, 2, "1 . - 5 . - 8 -"},
             {Ukulele, 0.12f, 4, "- 1+3+5 - 1+3+5 - 1+3+5 1+3+5 -"},
             {Shaker, 0.08f, 4, "1 1 1 1 1 1 1 1"},
             {Woodblock, 0.1f, 4, "1 - - 1 - - 1 -", 1},
             {Kick, 0.25f, 4, "1 - - - 1 - - -", 2}}};

// Full speed through the clouds.
constexpr Song santaShip{
    .stepSeconds = 0.2f,
    .stepsPerBar = 8,
    .verse = {"Am F C G Am F Dm/E7 Am",
              "A4 . E5 . A5 . G5 E5 | F5 . . C5 A4 . C5 F5 | E5 . G5 . C6 . B5 G5 | D5 . . . B4 . D5 . |"
              "C5 . E5 . A5 . B5 C6 | A5 . . F5 C5 . F5 A5 | F5 . D5 F5 E5 . G#5 B5 | A5 . . . E5 . - -"},
    .bridge = {"F G Em Am Dm G C E7",
               "C6 . . . A5 . C6 . | D6 . . . B5 . G5 . | B5 . . . G5 . B5 . | C6 . B5 . A5 . E5 . |"
               "F5 . . . A5 . D6 . | B5 . . . G5 . D5 . | E5 . G5 . C6 . E6 . | D6 . B5 . G#5 . E5 ."},
    .lead = Brass,
    .second = MusicBox,
    .band = {{Bass, 0.35f, 2, "1 1 8 1 1 1 8 1"},
             {Chip, 0.06f, 4, "1 5 8 5 10 8 5 3"},
             {Kick, 0.35f, 4, "1 - - - 1 - - -"},
             {Jingles, 0.07f, 4, "- 1 - 1 - 1 - 1", 1},
             {Snare, 0.14f, 4, "- - 1 - - - 1 -", 1},
             {Strings, 0.07f, 4, "1+3+5 . . . 1+3+5 . . .", 2}}};

// First steps, with room to think.
constexpr Song tutorial{
    .stepSeconds = 0.28f,
    .stepsPerBar = 8,
    .verse = {"D G D A Bm G Em/A D",
              "F#5 - A5 - F#5 E5 D5 - | B4 - D5 - G5 . - - | F#5 - A5 - D6 - A5 F#5 | E5 . . . - - - - |"
              "D5 - F#5 - B5 A5 F#5 - | G5 - B5 - D5 . - - | E5 - G5 - E5 - C#5 E5 | D5 . . . - - - -"},
    .bridge = {"G A F#m Bm G D E7 A",
               "B5 . . . G5 A5 B5 - | A5 . . . E5 . - - | A5 . . . F#5 G5 A5 - | F#5 . . . D5 . - - |"
               "G5 - D5 - G5 A5 B5 - | A5 - F#5 - D5 . - - | E5 - G#5 - B5 - G#5 - | A5 . . . E5 . - -"},
    .lead = Marimba,
    .second = MusicBox,
    .band = {{Bass, 0.4f, 2, "1 . - - 5 . - -"},
             {Harp, 0.15f, 4, "- v 1+3 - - v 1+3 -"},
             {Shaker, 0.06f, 4, "- - 1 - - - 1 1", 1},
             {Strings, 0.05f, 3, "5+10 . . . 5+10 . . .", 2}}};

} // namespace

const AudioClip Menu = Recording<menu>();
const AudioClip ChristmasHome = Recording<christmasHome>();
const AudioClip NorthPole = Recording<northPole>();
// Six steps a bar at 0.185 make this the shortest tune, 35.52 seconds; the kick joins at 8.88 and
// the snare at 17.76.
const AudioClip BixelCove = Recording<bixelCove>();
// Brass serves twice, as the lead at 0.6 and in the band at 0.1, where its chords fall on steps 3
// and 7, between the bass notes on 1 and 5.
const AudioClip CastleWar = Recording<castleWar>();
const AudioClip EasterIslands = Recording<easterIslands>();
const AudioClip SantaShip = Recording<santaShip>();
const AudioClip Tutorial = Recording<tutorial>();

} // namespace tolvenar::tunes
