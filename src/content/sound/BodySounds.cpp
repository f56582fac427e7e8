/*
 * Synthesises the sounds of bodies in motion and in collision, and of things being broken, eaten
 * or splashed. Each clip is given a length and a function that mixes short layers, such as thumps,
 * snaps, swishes and bubbles, into one wave. A layer can take a gain and a start time as it is
 * mixed in. An effect chained to a layer shapes that layer alone, while one chained to the wave
 * shapes the whole mix so far, so moving a bracket changes the sound.
 */
#include "content/sound/SoundKit.h"

// Moving, hitting, breaking and eating.
namespace tolvenar::sounds {

const AudioClip Jump = Once(
    0.2f, 0.4f, [](Wave& w) { w.Mix(Triangle({230, 420, 700}, 0.2f).Decay(2, 0.008f)).Mix(Snap(900, 0.05f), 0.2f); });

const AudioClip Land = Once(0.16f, 0.45f, [](Wave& w) { w.Mix(Thump(210, 0.14f)).Mix(Crunch(1400, 0.1f), 0.3f); });

const AudioClip Step = Once(0.09f, 0.18f, [](Wave& w) { w.Mix(Thump(300, 0.06f)).Mix(Crunch(1800, 0.08f), 0.5f); });

// The faint jingles come in 0.03 seconds late, behind the thump, so that the weight of the step is
// heard first.
const AudioClip GiantStep = Once(0.45f, 0.85f, [](Wave& w) {
    w.Mix(Thump(120, 0.45f)).Mix(Snap(350, 0.2f), 0.5f).Mix(Jingles(0, 0), 0.12f, 0.03f);
});

const AudioClip Boing =
    Once(0.6f, 0.6f, [](Wave& w) { w.Mix(Triangle(Glide{130, 300, 360, 390}.Wobble(17, 0.16f), 0.6f).Decay(2.5f)); });

// Two beats: the second starts at 0.13, just after the first has ended at 0.12, and is a little
// softer.
const AudioClip Flap =
    Once(0.3f, 0.4f, [](Wave& w) { w.Mix(Swish({900, 350}, 0.12f)).Mix(Swish({1000, 400}, 0.14f), 0.8f, 0.13f); });

const AudioClip Dash = Once(0.4f, 0.6f, [](Wave& w) {
    w.Mix(Swish({500, 2600, 1500}, 0.4f).Decay(1.5f)).Mix(Sine({200, 700}, 0.2f).Decay(2, 0.02f), 0.2f);
});

const AudioClip Whoosh = Once(0.28f, 0.45f, [](Wave& w) { w.Mix(Swish({600, 2000, 700}, 0.28f)); });

// The same rise and fall as Whoosh, but far lower and about twice as long, which makes it sound
// heavy.
const AudioClip HeavyWhoosh = Once(0.55f, 0.65f, [](Wave& w) { w.Mix(Swish({180, 750, 200}, 0.55f)); });

const AudioClip Throw = Once(
    0.2f, 0.45f, [](Wave& w) { w.Mix(Swish({800, 2600}, 0.18f)).Mix(Sine({330, 620}, 0.09f).Decay(2, 0.01f), 0.45f); });

// The distortion follows both layers, so it roughens thump and snap together and binds them into
// one blow.
const AudioClip Hit =
    Once(0.18f, 0.7f, [](Wave& w) { w.Mix(Thump(380, 0.16f)).Mix(Snap(1800, 0.09f), 0.9f).Distort(1.5f); });

const AudioClip HeavyHit = Once(0.4f, 0.95f, [](Wave& w) {
    w.Mix(Thump(200, 0.38f)).Mix(Snap(1000, 0.2f)).Mix(Crunch(900, 0.25f), 0.4f).Distort(2);
});

const AudioClip HitMarker = Once(0.12f, 0.4f, [](Wave& w) {
    w.Mix(Struck(1760, 0.12f, {{1, 1, 1}, {1.5f, 0.5f, 0.6f}})).Mix(Snap(4000, 0.02f), 0.5f);
});

const AudioClip Bonk = Once(0.28f, 0.7f, [](Wave& w) {
    w.Mix(Sine({620, 390, 350}, 0.26f).Decay(5)).Mix(Woodblock(0, 0), 0.7f).Mix(Thump(200, 0.1f), 0.5f);
});

const AudioClip Clang = Once(0.7f, 0.65f, [](Wave& w) { w.Mix(Metal(520, 0.7f)).Mix(Snap(3000, 0.04f), 0.6f); });

// The metal rings from 0.06, while the swish is still under way, and ends at 0.34, just inside the
// clip's length.
const AudioClip Slash =
    Once(0.35f, 0.5f, [](Wave& w) { w.Mix(Swish({2000, 6000, 3000}, 0.16f)).Mix(Metal(2100, 0.28f), 0.3f, 0.06f); });

const AudioClip Splat = Once(0.28f, 0.6f, [](Wave& w) {
    // Normalised after the filter, tremolo and decay, since these change the level; the thump's
    // 0.6 is then a share of a known peak.
    w.Mix(Noise(0.26f).BandPass({2600, 700, 350}, 3).Tremolo(42, 0.6f).Decay(3).Normalise())
        .Mix(Thump(260, 0.1f), 0.6f);
});

const AudioClip Crumble = Once(0.7f, 0.75f, [](Wave& w) {
    w.Mix(Thump(260, 0.15f), 0.7f)
        .Mix(Crunch(1700, 0.3f))
        .Mix(Crackle(50, 0.6f).BandPass(2200, 1).Decay(1).Normalise(), 0.6f, 0.1f);
});

const AudioClip Shatter = Once(0.8f, 0.6f, [](Wave& w) {
    w.Mix(Crunch(5000, 0.35f));
    // The melody is written into the same wave as the crunch, so the decay after it fades
    // splinters and notes together.
    Score(w, 0.04f).Melody(Glockenspiel, 0.2f, "B7 F7 A#7 - D7 G#7 - E7");
    w.Decay(2);
});

const AudioClip Pop = Once(0.12f, 0.6f, [](Wave& w) { w.Mix(Bubble(380)).Mix(Snap(1500, 0.025f), 0.7f); });

const AudioClip Squeak =
    Once(0.24f, 0.45f, [](Wave& w) { w.Mix(Triangle({1000, 1750, 1600, 1100}, 0.24f).Fade(0.02f, 0.08f)); });

const AudioClip Chomp = Once(0.85f, 0.9f, [](Wave& w) {
    // Three bites, each lower, longer and softer. The crunch goes from 1600 at full gain to 1132
    // at about 0.69 for the last, which starts at 0.52 and is over by 0.8. The thump stays the
    // same.
    for (const float at : {0.0f, 0.26f, 0.52f})
        w.Mix(Crunch(1600 - at * 900, 0.22f + at * 0.1f), 1 - at * 0.6f, at).Mix(Thump(190, 0.12f), 0.7f, at);
});

const AudioClip Gulp = Once(0.4f, 0.7f, [](Wave& w) {
    // A falling tone for the swallow, a gap of 0.04 seconds, then a rising one from 0.17.
    w.Mix(Sine({330, 110}, 0.13f).Fade(0.02f, 0.05f))
        .Mix(Sine({120, 170, 420}, 0.18f).Decay(2, 0.01f), 1, 0.17f)
        .Distort(1.5f);
});

const AudioClip Burp = Once(0.65f, 0.75f, [](Wave& w) {
    // Here the distortion is inside the mix and works on the voice before it reaches the wave.
    w.Mix(Syllable(Glide{75, 92, 70, 52}.Wobble(23, 0.14f), 0.65f, oh, ah, 0.2f).Distort(2));
});

const AudioClip Slurp = Once(0.7f, 0.5f, [](Wave& w) {
    // The band climbs while it wobbles. The noise lasts as long as the clip, so it needs the fades
    // to start and stop without a click.
    w.Mix(Noise(0.7f).BandPass(Glide{500, 1100, 2400}.Wobble(26, 0.3f), 7).Fade(0.1f, 0.12f));
});

const AudioClip Splash = Once(0.9f, 0.7f, [](Wave& w) {
    w.Mix(Noise(0.85f).BandPass({900, 2800, 1800}, 0.8f).Decay(4, 0.02f).Normalise()).Mix(Thump(200, 0.2f), 0.5f);
    // Drops that fall back after the splash, each higher than the last: 510, 642, 741 and 917.
    for (const float at : {0.1f, 0.22f, 0.31f, 0.47f}) w.Mix(Bubble(400 + at * 1100), 0.25f, at);
});

const AudioClip Bubbles = Once(0.7f, 0.4f, [](Wave& w) {
    // Four bubbles at uneven times and pitches, so that they don't sound like a tune; the echo
    // then repeats the group as a whole.
    w.Mix(Bubble(310))
        .Mix(Bubble(520), 0.7f, 0.08f)
        .Mix(Bubble(400), 0.8f, 0.19f)
        .Mix(Bubble(700), 0.5f, 0.25f)
        .Echo(0.29f, 0.5f);
});

} // namespace tolvenar::sounds
