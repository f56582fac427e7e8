/*
 * Builds the voices of people and animals as waves computed in code. Layers go in through `Mix`,
 * whose optional second and third arguments are gain and start time. An effect written inside the
 * argument of `Mix` shapes that layer alone, while one chained after `Mix` acts on everything
 * mixed so far, so the order of calls is part of the sound. A namespace-scope `const` is private
 * to its file by default, so a new clip needs an `extern` declaration visible here before other
 * files can use it.
 */
#include "content/sound/SoundKit.h"

// Santas, Bixels and creatures. A source's pitch turns one voice into many.
namespace tolvenar::sounds {

const AudioClip HoHoHo = Once(1.5f, 1, [](Wave& w) {
    w.Mix(Syllable({128, 150, 122}, 0.27f, oh, oh))
        .Mix(Syllable({120, 140, 112}, 0.27f, oh, oh), 1, 0.34f)
        .Mix(Syllable(Glide{116, 128, 100, 80}.Wobble(7, 0.02f), 0.6f, oh, oo), 1, 0.68f);
    // The second and third swishes lead their syllables (0.34 and 0.68) by 0.03. The last syllable
    // ends at 0.68 + 0.6 = 1.28, which leaves 0.22 of the clip's 1.5 for the reverb to ring out.
    for (const float at : {0.0f, 0.31f, 0.65f}) w.Mix(Swish(750, 0.09f), 0.15f, at);
    w.Reverb(0.2f, 1.2f);
});

const AudioClip Yum =
    Once(0.8f, 0.8f, [](Wave& w) { w.Mix(Syllable({95, 135, 150, 92}, 0.8f, ee, oh).LowPass({2500, 1200, 350})); });

const AudioClip Grumble =
    Once(0.7f, 0.75f, [](Wave& w) { w.Mix(Syllable(Glide{112, 100, 68}.Wobble(26, 0.07f), 0.7f, eh, oo, 0.2f)); });

const AudioClip Groan = Once(1.8f, 1, [](Wave& w) {
    w.Mix(Syllable(Glide{135, 170, 120, 85, 55}.Wobble(6, 0.035f), 1.6f, ah, oo)).Reverb(0.25f, 1.3f);
});

const AudioClip Ouch = Once(0.22f, 0.55f, [](Wave& w) { w.Mix(Syllable({520, 640, 380}, 0.22f, ah, oo)); });

const AudioClip Wail =
    Once(0.8f, 0.6f, [](Wave& w) { w.Mix(Syllable(Glide{640, 760, 520, 260}.Wobble(10, 0.04f), 0.8f, ah, oh)); });

const AudioClip Yippee = Once(0.65f, 0.6f, [](Wave& w) {
    w.Mix(Syllable({430, 540}, 0.14f, ee, eh), 0.8f)
        .Mix(Syllable(Glide{620, 860, 800, 700}.Wobble(9, 0.02f), 0.42f, ee, ee), 1, 0.2f);
});

const AudioClip Giggle = Once(0.7f, 0.5f, [](Wave& w) {
    // Start time also drives pitch and gain, so the laugh sinks as it fades: the first syllable
    // runs 720 to 600 at gain 1, the last (0.52) runs 538 to 444 at gain 0.48.
    for (const float at : {0.0f, 0.13f, 0.26f, 0.39f, 0.52f})
        w.Mix(Syllable({720 - at * 350, 600 - at * 300}, 0.1f, ee, eh, 0.3f), 1 - at, at);
});

const AudioClip Scream = Once(1.1f, 0.6f, [](Wave& w) {
    w.Mix(Syllable(Glide{600, 900, 880, 820, 640}.Wobble(12, 0.035f), 1.1f, ah, eh, 0.25f));
});

const AudioClip Cheer = Once(2, 0.6f, [](Wave& w) {
    // Pitch sets the entry too: the voice at 230 comes in at 0.115 and the one at 577 at about
    // 0.29, so the crowd does not start as one.
    for (const float hertz : {230.0f, 287.0f, 341.0f, 419.0f, 503.0f, 577.0f})
        w.Mix(Syllable(Glide{hertz, hertz * 1.35f, hertz * 1.25f, hertz}.Wobble(hertz / 60, 0.03f), 1.4f, eh, ah, 0.4f),
              1, hertz / 2000);
    w.Mix(Crackle(90, 1.9f).BandPass(1800, 1).Fade(0.3f, 0.9f), 4).Reverb(0.4f, 1.3f);
});

const AudioClip Roar = Once(1.5f, 1.1f, [](Wave& w) {
    w.Mix(Syllable(Glide{70, 125, 105, 60}.Wobble(31, 0.2f), 1.3f, oh, ah, 0.45f).Distort(4).LowPass(2500))
        .Reverb(0.25f, 1.3f);
});

const AudioClip Moan = Once(2, 0.6f, [](Wave& w) {
    w.Mix(Syllable(Glide{240, 400, 330, 210}.Wobble(5, 0.04f), 1.5f, oo, oh, 0.3f)).Reverb(0.7f, 1.6f);
});

const AudioClip Cluck = Once(0.65f, 0.55f, [](Wave& w) {
    w.Mix(Syllable({420, 330}, 0.07f, oh, ah))
        .Mix(Syllable({440, 340}, 0.07f, oh, ah), 1, 0.14f)
        .Mix(Syllable(Glide{450, 820, 760, 640}.Wobble(40, 0.04f), 0.3f, ah, eh), 1, 0.3f);
});

const AudioClip MouseSqueak = Once(0.3f, 0.35f, [](Wave& w) {
    w.Mix(Sine({2300, 3300, 2700}, 0.09f).Fade(0.01f, 0.04f))
        .Mix(Sine({2500, 3600, 2600}, 0.13f).Fade(0.01f, 0.06f), 1, 0.13f);
});

const AudioClip Neigh = Once(1, 0.6f, [](Wave& w) {
    w.Mix(Syllable(Glide{600, 950, 720, 480, 330}.Wobble(12, 0.11f), 1, ee, ah, 0.2f).Tremolo(12, 0.5f));
});

const AudioClip SealBark = Once(0.6f, 0.65f, [](Wave& w) {
    // The bark lasts 0.2 and the echo comes after 0.27, so the repeats are heard as separate
    // barks.
    w.Mix(Syllable(Glide{240, 380, 260}.Wobble(45, 0.08f), 0.2f, ah, oh, 0.25f).Distort(2)).Echo(0.27f, 0.8f);
});

const AudioClip WhaleSong = Once(2.2f, 0.55f, [](Wave& w) {
    w.Mix(Triangle(Glide{260, 620, 700, 420, 480}.Wobble(6, 0.012f), 1.6f).LowPass(1400).Fade(0.3f, 0.6f))
        .Reverb(0.7f, 1.7f);
});

const AudioClip SirenSong = Once(2.6f, 0.55f, [](Wave& w) {
    // Repeating a value holds the pitch before the next slide, which turns the glide into sung
    // notes.
    w.Mix(Syllable(Glide{523, 523, 659, 659, 784, 784, 740, 740, 740}.Wobble(5.5f, 0.015f), 2, ah, oh, 0.05f))
        .Reverb(0.6f, 1.6f);
});

const AudioClip RobotChirp = Once(0.5f, 0.45f, [](Wave& w) {
    // Seven slots of 0.055 take 0.385 of the clip's 0.5. The tremolo follows the score, so it
    // chops the finished notes.
    Score(w, 0.055f).Melody(Chip, 1, "E5 B5 G4 - D6 F5 A5");
    w.Tremolo(70, 0.6f);
});

const AudioClip Gull =
    Once(0.9f, 0.4f, [](Wave& w) { w.Mix(Syllable({900, 1500, 1250, 1000}, 0.28f, ee, ah)).Echo(0.3f, 0.6f); });

} // namespace tolvenar::sounds
