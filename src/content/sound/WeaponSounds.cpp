/*
 * Builds the sounds of weapons by layering noise, thumps and tones in code. Where distortion or
 * reverb is chained after the last `Mix`, it works on the layers together; moved inside one `Mix`,
 * it would colour that layer alone. Lengths and start times must fit within the clip's own length,
 * which is the first argument of `Once`.
 */
#include "content/sound/SoundKit.h"

// Toy guns, blasts and beams.
namespace tolvenar::sounds {

// Distorting the sum drives snap and thump against each other, which differs from distorting each
// and adding them.
const AudioClip Shot = Once(0.25f, 0.65f, [](Wave& w) { w.Mix(Snap(1900, 0.2f)).Mix(Thump(420, 0.13f)).Distort(2); });

const AudioClip RapidShot =
    Once(0.11f, 0.45f, [](Wave& w) { w.Mix(Snap(2400, 0.09f)).Mix(Thump(520, 0.07f)).Distort(1.8f); });

const AudioClip Shotgun =
    Once(0.6f, 0.9f, [](Wave& w) { w.Mix(Blast(0.4f)).Mix(Snap(2200, 0.25f), 0.8f).Distort(1.5f).Reverb(0.15f); });

const AudioClip Cannon =
    Once(1.1f, 1.1f, [](Wave& w) { w.Mix(Blast(0.9f)).Mix(Thump(260, 0.25f), 0.8f).Reverb(0.2f, 1.4f); });

const AudioClip Rocket = Once(0.9f, 0.65f, [](Wave& w) {
    w.Mix(Noise(0.9f).BandPass({400, 1800, 2400}, 1.5f).Decay(2, 0.04f).Normalise()).Mix(Thump(220, 0.2f), 0.7f);
});

const AudioClip Reload = Once(0.7f, 0.45f, [](Wave& w) {
    w.Mix(Metal(900, 0.06f))
        .Mix(Swish({1500, 3000}, 0.2f), 0.3f, 0.1f)
        .Mix(Metal(700, 0.07f), 0.8f, 0.42f)
        .Mix(Metal(1200, 0.1f).Mix(Snap(2500, 0.05f)), 0.8f, 0.54f);
});

const AudioClip BowDraw =
    Once(0.6f, 0.35f, [](Wave& w) { w.Mix(Saw({35, 95}, 0.6f).BandPass({700, 1500}, 6).Fade(0.1f, 0.1f)); });

const AudioClip BowShot =
    Once(0.4f, 0.6f, [](Wave& w) { w.Mix(Pluck(165, 0.35f, 1)).Mix(Swish({3500, 1200}, 0.25f), 0.5f); });

const AudioClip Laser = Once(
    0.35f, 0.5f, [](Wave& w) { w.Mix(Square({2200, 700, 350, 220}, 0.22f).LowPass(4000).Decay(2)).Echo(0.06f, 0.3f); });

const AudioClip Zap = Once(0.4f, 0.55f, [](Wave& w) {
    w.Mix(Saw(Glide{180, 110}.Wobble(63, 0.6f), 0.4f).HighPass(500).Decay(2)).Mix(Crunch(4500, 0.35f), 0.6f);
});

const AudioClip Charge = Once(1.5f, 0.4f, [](Wave& w) {
    w.Mix(Saw(Glide{110, 330, 660}.Wobble(16, 0.03f), 1.5f).LowPass({400, 3000}, 3).Fade(0.5f, 0.1f));
});

const AudioClip Explosion = Once(1.2f, 1.1f, [](Wave& w) { w.Mix(Blast(1.1f)).Reverb(0.15f, 1.3f); });

// The second blast starts 0.16 late and ends at 1.06, well inside the first one's 2.2.
const AudioClip BigExplosion =
    Once(2.4f, 1.3f, [](Wave& w) { w.Mix(Blast(2.2f)).Mix(Blast(0.9f), 0.6f, 0.16f).Reverb(0.25f, 1.6f); });

// The whistle lasts 0.45 and the blast starts at 0.45, so the two times must change together. The
// crackle runs from 0.65 to 1.55 of the clip's 1.6.
const AudioClip Firework = Once(1.6f, 0.7f, [](Wave& w) {
    w.Mix(Sine({900, 2200}, 0.45f).Fade(0.1f, 0.2f), 0.15f)
        .Mix(Blast(0.5f), 1, 0.45f)
        .Mix(Crackle(70, 0.9f).HighPass(2000).Decay(1), 0.7f, 0.65f);
});

const AudioClip Ignite = Once(0.7f, 0.65f, [](Wave& w) {
    w.Mix(Noise(0.7f).LowPass({200, 1500, 700, 300}).Decay(2, 0.08f).Normalise()).Mix(Crackle(45, 0.7f).Decay(1), 0.4f);
});

const AudioClip Freeze = Once(0.9f, 0.55f, [](Wave& w) {
    // Levelling the crackle before it is mixed makes the melody's gain of 0.2 a steady proportion
    // to it, whatever the filter took away.
    w.Mix(Crackle(300, 0.7f).BandPass({2000, 7000}, 3).Fade(0.05f, 0.4f).Normalise());
    Score(w, 0.07f).Melody(Glockenspiel, 0.2f, "B6 F#6 C#7 G#7");
    w.Reverb(0.3f);
});

} // namespace tolvenar::sounds
