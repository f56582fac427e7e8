/*
 * Defines clips that play once, pairing a length and a level with a recipe that draws into the
 * Wave it is handed. Recipes add layers with Mix, which can take a gain and a start in seconds, or
 * write notes with Score, whose number is the seconds in one step. Calls change the Wave in place,
 * so their order matters: a filter or decay reaches just what was mixed before it. The recipes
 * capture nothing, since Once takes a plain function pointer.
 */
#include "content/sound/SoundKit.h"

// Menus, the match, magic and things to pick up.
namespace tolvenar::sounds {

// Marimba has a fixed length, so the 0 passed for its seconds has no effect.
const AudioClip ButtonClick =
    Once(0.2f, 0.5f, [](Wave& w) { w.Mix(Bubble(420)).Mix(Marimba(1047, 0), 0.5f, 0.03f).Decay(2); });

const AudioClip ButtonHover =
    Once(0.07f, 0.15f, [](Wave& w) { w.Mix(Struck(1319, 0.07f, {{1, 1, 1}, {2, 0.2f, 0.5f}})); });

const AudioClip ButtonBack = Once(0.3f, 0.45f, [](Wave& w) { Score(w, 0.06f).Melody(Marimba, 1, "G5 C5"); });

const AudioClip Denied = Once(0.32f, 0.5f, [](Wave& w) {
    // Two steps of 0.12 and Chip's 0.06 tail end at 0.30, just inside the clip's 0.32.
    Score(w, 0.12f).Melody(Chip, 1, "Eb3 C3");
    w.LowPass(1200);
});

const AudioClip Notify = Once(0.8f, 0.45f, [](Wave& w) { Score(w, 0.09f).Melody(MusicBox, 1, "A5 E6"); });

const AudioClip Tick = Once(0.2f, 0.45f, [](Wave& w) { w.Mix(Woodblock(0, 0)).Mix(Sine(659, 0.2f).Decay(), 0.6f); });

const AudioClip Go =
    Once(1, 0.7f, [](Wave& w) { Score(w, 0.4f).Melody(Glockenspiel, 0.6f, "E6").Melody(Brass, 0.5f, "E4+B4+E5"); });

const AudioClip Victory = Once(3.2f, 0.8f, [](Wave& w) {
    // The two brass parts run 18 steps, 2.34 seconds, which leaves 0.86 for the reverb. Twelve
    // rests bring the glockenspiel in at 1.56, together with the lead's last C6.
    Score(w, 0.13f)
        .Melody(Brass, 0.6f, "G4 C5 E5 G5 . E5 F5 . A5 B5 . G5 C6 . . . . .")
        .Melody(Brass, 0.3f, "C3+E4 . . . . . F3+A4 . . G3+D4 . . C3+E4+G4 . . . . .")
        .Melody(Glockenspiel, 0.3f, "- - - - - - - - - - - - C6 E6 G6 C7");
    w.Reverb(0.3f, 1.3f);
});

const AudioClip Defeat = Once(2.8f, 0.65f, [](Wave& w) {
    Score(w, 0.2f).Melody(Brass, 0.6f, "G4 . Eb4 . D4 . B3 C4 . . .").Melody(Bass, 0.6f, "C3 . Ab2 . G2 . . C2 . . .");
    w.LowPass({2500, 600}).Reverb(0.3f, 1.3f);
});

const AudioClip Fanfare = Once(1.6f, 0.75f, [](Wave& w) {
    Score(w, 0.1f).Melody(Brass, 1, "D4+A4 D4+A4 D4+A4 F#4+D5 . E4+C#5 F#4+A4+F#5 . . . .");
    w.Reverb(0.3f);
});

const AudioClip Goal = Once(1.1f, 0.65f, [](Wave& w) {
    Score(w, 0.07f).Melody(Glockenspiel, 1, "G5 B5 D6 G6").Melody(Marimba, 0.8f, "G4 - - D5");
});

const AudioClip Chime =
    Once(1.6f, 0.6f, [](Wave& w) { w.Mix(Bell(1047, 1.5f)).Mix(Bell(1568, 1.3f), 0.5f, 0.02f).Reverb(0.2f); });

const AudioClip Sparkle = Once(1, 0.4f, [](Wave& w) {
    Score(w, 0.05f).Melody(Glockenspiel, 1, "E7 B6 G#7 E7 B7 F#7");
    w.Decay(2);
});

const AudioClip Magic = Once(1.1f, 0.55f, [](Wave& w) {
    Score(w, 0.04f).Melody(MusicBox, 0.4f, "D5 F#5 A5 C#6 E6 G#6 B6");
    w.Mix(Swish({900, 6000}, 0.5f), 0.4f).Decay(2).Reverb(0.3f);
});

const AudioClip Teleport = Once(0.8f, 0.55f, [](Wave& w) {
    w.Mix(Sine(Glide{220, 500, 2200}.Wobble(28, 0.15f), 0.45f).Fade(0.05f, 0.25f))
        .Mix(Swish({400, 5000}, 0.45f), 0.4f)
        .Echo(0.09f, 0.35f);
});

const AudioClip Shield = Once(0.8f, 0.55f, [](Wave& w) {
    w.Mix(Saw({110, 220, 222, 220}, 0.7f).LowPass({300, 2500, 500}, 4).Tremolo(18, 0.4f).Fade(0.05f, 0.5f), 0.5f)
        .Mix(Bell(880, 0.6f), 0.4f, 0.15f);
});

const AudioClip PickUp = Once(0.45f, 0.55f, [](Wave& w) {
    w.Mix(Bubble(350));
    Score(w, 0.06f).Melody(Marimba, 0.8f, "- E5 B5");
});

const AudioClip Drop =
    Once(0.25f, 0.45f, [](Wave& w) { w.Mix(Sine({620, 260}, 0.1f).Decay(2), 0.6f).Mix(Thump(240, 0.14f), 1, 0.08f); });

const AudioClip PowerUp = Once(0.9f, 0.55f, [](Wave& w) {
    // Three rising triads, on C, D and E, then a top E6: ten steps of 0.055 take 0.55 seconds and
    // leave 0.35 for the echo.
    Score(w, 0.055f).Melody(Chip, 0.5f, "C5 E5 G5 D5 F#5 A5 E5 G#5 B5 E6");
    w.Echo(0.11f, 0.3f);
});

const AudioClip PowerDown = Once(
    0.7f, 0.45f, [](Wave& w) { w.Mix(Square(Glide{700, 90}.Wobble(14, 0.08f), 0.7f).LowPass({3000, 400}).Decay(1)); });

const AudioClip Heal = Once(1.3f, 0.5f, [](Wave& w) {
    Score(w, 0.08f).Melody(Harp, 1, "F4 A4 C5 F5 A5").Melody(MusicBox, 0.4f, "- - - - C6 F6");
    w.Reverb(0.3f);
});

const AudioClip Secret = Once(2.6f, 0.7f, [](Wave& w) {
    Score(w, 0.12f)
        .Melody(MusicBox, 0.7f, "E5 B5 A#5 F#5 G#5 D#6 E6+B6")
        .Melody(Strings, 0.25f, "E3+B3+G#4 . . . . . . . . . . .");
    w.Reverb(0.4f, 1.4f);
});

// Jingles ignores pitch, so C4 just marks a hit. The seventh starts at 0.72 and lasts 0.26, ending
// at 0.98 of the one second.
const AudioClip SleighBells =
    Once(1, 0.45f, [](Wave& w) { Score(w, 0.12f).Melody(Jingles, 1, "C4 C4 C4 C4 C4 C4 C4"); });

const AudioClip Gong =
    Once(3, 0.8f, [](Wave& w) { w.Mix(Metal(147, 3)).Mix(Bell(294, 2.5f), 0.6f).Reverb(0.3f, 1.4f); });

const AudioClip Creak = Once(0.9f, 0.45f, [](Wave& w) {
    // An echo of 2.3 milliseconds is too short to hear as a repeat; it colours the tone instead,
    // with a resonance near 435 Hz.
    w.Mix(Saw({28, 70, 48, 110}, 0.9f).BandPass({600, 900}, 7).Echo(0.0023f, 0.6f).Fade(0.1f, 0.25f));
});

const AudioClip Scrape = Once(1.1f, 0.5f, [](Wave& w) {
    w.Mix(Crackle(500, 1.1f).BandPass({350, 600, 400}, 1.5f).Tremolo(13, 0.5f).Fade(0.1f, 0.3f));
});

// The click lasts 0.04 and its echo comes at 0.065, so a gap stays between them.
const AudioClip Ratchet =
    Once(0.55f, 0.4f, [](Wave& w) { w.Mix(Metal(1100, 0.04f).Mix(Snap(2500, 0.02f))).Echo(0.065f, 0.92f); });

const AudioClip Unwrap = Once(0.8f, 0.6f, [](Wave& w) {
    // The events overlap slightly: the crunch runs to 0.25, the bubble from 0.2 to 0.28, and four
    // rests put the first bell at 0.28.
    w.Mix(Crunch(3500, 0.25f), 0.6f).Mix(Bubble(300), 1, 0.2f);
    Score(w, 0.07f).Melody(Glockenspiel, 0.4f, "- - - - G6 C7");
});

const AudioClip Horn = Once(0.5f, 0.6f, [](Wave& w) {
    Score(w, 0.07f).Melody(Accordion, 1, "F4+A4 . - F4+A4 . . .");
    w.Distort(2);
});

const AudioClip TrainWhistle = Once(1.4f, 0.6f, [](Wave& w) {
    Score(w, 0.12f).Melody(Flute, 1, "D5+F5+A5 . - D5+F5+A5 . . . . .");
    w.Mix(Swish(3000, 1.1f), 0.25f).Reverb(0.25f);
});

const AudioClip PartyHorn = Once(0.6f, 0.55f, [](Wave& w) {
    w.Mix(Saw(Glide{330, 520, 540, 535, 480}.Wobble(45, 0.02f), 0.6f).BandPass(1600, 1.2f).Fade(0.03f, 0.12f));
});

// The fifteenth note starts at 2.38, leaving 0.62 seconds for it to ring.
const AudioClip WindUpTune = Once(
    3, 0.5f, [](Wave& w) { Score(w, 0.17f).Melody(MusicBox, 1, "G5 C6 E6 C6 A5 D6 F6 D6 B5 D6 G6 F6 E6 F#6 G6"); });

} // namespace tolvenar::sounds
