/*
 * Defines clips that repeat without a break, each a recipe that layers tones and noise into the
 * Wave it is given. The end must meet the start, so the rate of a steady tone or tremolo, times
 * the clip's seconds, comes to a whole number. Filters act on what is mixed so far, and layers
 * added later keep their own colour. StarPower and Boombox are scored instead, and fill their
 * length with whole steps.
 */
#include "content/sound/SoundKit.h"

// Machines, beams and the air of each place.
namespace tolvenar::sounds {

const AudioClip Motor = Looping(1, 0.5f, [](Wave& w) {
    w.Mix(Saw(56, 1)).Mix(Square(85, 1), 0.4f).Mix(Noise(1), 0.5f).Tremolo(14, 0.6f).LowPass(650, 2);
});

const AudioClip Propeller = Looping(1, 0.5f, [](Wave& w) {
    w.Mix(Saw(92, 1)).Mix(Saw(185, 1), 0.4f).Mix(Noise(1), 0.5f).Tremolo(23, 0.5f).LowPass(1300);
});

const AudioClip Rotor = Looping(1, 0.55f, [](Wave& w) {
    // Two tremolos at one rate multiply, which makes the chop sharper than one alone. The 66 Hz
    // saw fits six cycles into each of the 11 beats.
    w.Mix(Noise(1), 3).Mix(Saw(66, 1), 0.7f).Tremolo(11, 1).Tremolo(11, 0.8f).LowPass(700, 1.5f);
});

const AudioClip Tracks = Looping(1, 0.5f, [](Wave& w) {
    w.Mix(Saw(44, 1)).Tremolo(11, 0.5f).LowPass(380, 2);
    for (const float at : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f})
        w.Mix(Metal(310, 0.1f), 0.35f, at);
});

const AudioClip Train = Looping(1, 0.5f, [](Wave& w) {
    for (const float at : {0.0f, 0.25f, 0.5f, 0.75f})
        w.Mix(Noise(0.24f).BandPass({1500, 700}, 1).Decay(3, 0.02f).Normalise(), at == 0 ? 1 : 0.6f, at)
            .Mix(Thump(150, 0.1f), 0.3f, at);
});

const AudioClip Saucer = Looping(1, 0.35f, [](Wave& w) {
    w.Mix(Sine(Glide(440).Wobble(6, 0.12f), 1)).Mix(Triangle(Glide(110).Wobble(3, 0.03f), 1), 0.7f);
});

// The saws beat once a second, as 101 - 100 = 1, which fits the one-second loop exactly.
const AudioClip Hum = Looping(1, 0.3f, [](Wave& w) { w.Mix(Saw(100, 1)).Mix(Saw(101, 1), 0.4f).LowPass(500, 2); });

const AudioClip Jet = Looping(2, 0.5f, [](Wave& w) {
    w.Mix(Noise(2)).LowPass(1500).Mix(Noise(2).Looped().BandPass(160, 2), 3).Mix(Sine(1900, 2), 0.015f);
});

const AudioClip Flame =
    Looping(2, 0.5f, [](Wave& w) { w.Mix(Noise(2)).LowPass(Glide(650).Wobble(7, 0.3f)).Mix(Crackle(40, 2), 0.25f); });

const AudioClip Beam = Looping(1, 0.45f, [](Wave& w) {
    w.Mix(Saw(220, 1))
        .Mix(Saw(331, 1), 0.6f)
        .Mix(Sine(Glide(1320).Wobble(20, 0.03f), 1), 0.3f)
        .LowPass(Glide(1800).Wobble(8, 0.3f), 3);
});

const AudioClip Suction = Looping(2, 0.5f, [](Wave& w) {
    w.Mix(Noise(2)).BandPass(Glide(900).Wobble(3, 0.25f), 3).Mix(Triangle(Glide(310).Wobble(3, 0.02f), 2), 0.05f);
});

const AudioClip Whirl =
    Looping(1, 0.4f, [](Wave& w) { w.Mix(Noise(1)).BandPass(Glide(1000).Wobble(8, 0.45f), 3).Tremolo(8, 0.8f); });

const AudioClip Roll = Looping(2, 0.45f, [](Wave& w) { w.Mix(Crackle(220, 2)).LowPass(420, 1.5f).Tremolo(5, 0.4f); });

const AudioClip Fuse = Looping(1, 0.25f, [](Wave& w) { w.Mix(Noise(1), 0.3f).Mix(Crackle(120, 1)).BandPass(5000, 1); });

const AudioClip StarPower = Looping(2.4f, 0.4f, [](Wave& w) {
    // Both parts have 32 steps, and 32 x 0.075 is the clip's 2.4 seconds, so a change to the
    // notes, the step or the length needs the others to follow.
    Score(w, 0.075f)
        .Melody(Chip, 0.5f,
                "D5 F#5 A5 D6 A5 F#5 A5 D6 E5 G#5 B5 E6 B5 G#5 B5 E6 G5 B5 D6 G6 D6 B5 D6 G6 A5 C#6 E6 A6 E6 C#6 A5 E5")
        .Melody(Jingles, 0.3f, "C4 - - - C4 - - - C4 - - - C4 - - - C4 - - - C4 - - - C4 - - - C4 - - -");
});

const AudioClip Boombox = Looping(4, 0.7f, [](Wave& w) {
    // Eight steps of 0.25 make a two-second bar, and two bars fill the four seconds. F/G shares
    // the second bar between two chords.
    Score(w, 0.25f, 8)
        .Accompany(Kick, 1, 2, "Am F", "1 - 1 - 1 - 1 -")
        .Accompany(Snare, 0.5f, 2, "Am F", "- - 1 - - - 1 -")
        .Accompany(Bass, 0.8f, 2, "Am F/G", "1 8 1 8 1 8 1 8")
        .Melody(Chip, 0.3f, "A4 - C5 E5 - D5 C5 - | A4 - C5 F5 - D5 B4 G4");
});

const AudioClip Wind = Looping(8, 0.2f, [](Wave& w) {
    // The band starts and ends at 320 Hz and the tremolo makes 0.375 x 8 = 3 full swings, so both
    // meet at the join.
    w.Mix(Noise(8)).BandPass(Glide{320, 620, 400, 800, 480, 320}, 3).LowPass(1500).Tremolo(0.375f, 0.45f);
});

const AudioClip Waves = Looping(10, 0.22f, [](Wave& w) {
    w.Mix(Noise(10).Looped().LowPass(300), 0.5f)
        .Mix(Noise(6.5f).LowPass({300, 2200, 1200, 500}).Fade(2, 4))
        .Mix(Noise(6).LowPass({300, 1600, 1000, 400}).Fade(2, 3.5f), 0.8f, 5.2f);
});

const AudioClip Fireplace = Looping(6, 0.25f, [](Wave& w) {
    w.Mix(Noise(6)).LowPass(Glide(240).Wobble(1.5f, 0.3f)).Mix(Crackle(14, 6).BandPass(2200, 0.7f), 1.2f);
});

const AudioClip Birds = Looping(9, 0.14f, [](Wave& w) {
    // Gain sits here to quiet the background noise alone; after the chirps it would shrink them as
    // well.
    w.Mix(Noise(9)).BandPass(500, 1).Gain(0.04f);
    for (const float at : {0.3f, 0.5f, 3.1f, 3.26f, 3.42f, 6.9f})
        w.Mix(Sine({2600 + at * 90, 3900, 3000}, 0.11f).Fade(0.02f, 0.05f), 0.6f, at);
    for (const float at : {1.7f, 5.2f, 7.8f})
        w.Mix(Sine(Glide{3400 - at * 100, 2400}.Wobble(22, 0.1f), 0.45f).Fade(0.08f, 0.2f), 0.35f, at);
    w.Reverb(0.3f, 1.5f);
});

} // namespace tolvenar::sounds
