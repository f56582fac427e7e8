/*
 * Turns a frequency and a length into one finished note by striking, plucking or layering simple
 * waves. The functions share one signature so that Score can take any of them as an instrument,
 * and one that leaves a parameter unnamed ignores it. Struck notes, the harp and the drums have
 * fixed lengths; the others follow `seconds`, all but the accordion adding a tail. No state is
 * shared between calls.
 */
#include "content/sound/Instruments.h"

#include "engine/audio/Synth.h"

namespace tolvenar::instruments {

using namespace synth;

Wave MusicBox(float hertz, float) {
    return Struck(hertz, 1.6f, {{1, 1, 1}, {2, 0.2f, 0.6f}, {3, 0.06f, 0.3f}, {6.27f, 0.1f, 0.08f}});
}

Wave Glockenspiel(float hertz, float) {
    return Struck(hertz, 1.1f, {{1, 1, 1}, {2.76f, 0.22f, 0.3f}, {5.4f, 0.1f, 0.12f}});
}

Wave Marimba(float hertz, float) { return Struck(hertz, 0.6f, {{1, 1, 1}, {4, 0.3f, 0.22f}, {9.9f, 0.07f, 0.06f}}); }

Wave SteelDrum(float hertz, float) {
    // Partials at 2 and 2.01 lie close enough to beat: for 440 Hz they are 880 and 884.4, which
    // swell together 4.4 times a second.
    return Struck(hertz, 0.8f, {{1, 1, 1}, {2, 0.7f, 0.8f}, {2.01f, 0.2f, 1}, {3, 0.3f, 0.4f}, {4.02f, 0.15f, 0.2f}});
}

Wave Harp(float hertz, float) { return Pluck(hertz, 1.5f, 0.3f); }

Wave Ukulele(float hertz, float seconds) { return Pluck(hertz, seconds + 0.2f, 0.65f); }

Wave Bass(float hertz, float seconds) { return Pluck(hertz, seconds + 0.35f, 0.6f).LowPass(900).Fade(0.008f, 0.3f); }

Wave Flute(float hertz, float seconds) {
    const Glide pitch = Glide(hertz).Wobble(5.2f, 0.004f);
    const float length = seconds + 0.05f;
    // Normalise comes before Fade and Gain because it resets the peak and would undo a level set
    // earlier.
    return Sine(pitch, length)
        .Mix(Triangle(pitch, length), 0.3f)
        .Mix(Sine(hertz * 2, length), 0.15f)
        .Mix(Noise(length).BandPass(hertz * 2, 3), 0.1f)
        .Normalise()
        .Fade(0.04f, 0.1f)
        .Gain(0.6f);
}

Wave Brass(float hertz, float seconds) {
    const float length = seconds + 0.02f;
    return Saw(Glide(hertz).Wobble(5.5f, 0.002f), length)
        .Mix(Saw(hertz * 1.003f, length), 0.4f)
        .LowPass({hertz * 2, hertz * 4, hertz * 3, hertz * 2.5f, hertz * 2})
        .Normalise()
        .Fade(0.025f, 0.07f)
        .Gain(0.8f);
}

Wave Accordion(float hertz, float seconds) {
    return Saw(hertz * 0.997f, seconds)
        .Mix(Square(hertz * 1.003f, seconds), 0.6f)
        .LowPass(2200)
        .Normalise()
        .Fade(0.025f, 0.05f)
        .Gain(0.8f);
}

Wave Strings(float hertz, float seconds) {
    // The fades below take 0.85 seconds together, so with this 0.4 tail a note must be held at
    // least 0.45 for them not to meet.
    const float length = seconds + 0.4f;
    return Saw(Glide(hertz * 0.997f).Wobble(4.3f, 0.002f), length)
        .Mix(Saw(hertz * 1.003f, length))
        .LowPass(1100)
        .Normalise()
        .Fade(0.35f, 0.5f);
}

Wave Chip(float hertz, float seconds) { return Square(hertz, seconds + 0.06f).LowPass(3500).Decay(2); }

Wave Kick(float, float) { return Sine({150, 62, 50, 45}, 0.2f).Decay(3); }

Wave Snare(float, float) {
    return Noise(0.15f).BandPass(2800, 0.6f).Mix(Sine({230, 170}, 0.08f).Decay(), 0.5f).Decay().Normalise();
}

Wave Shaker(float, float) { return Noise(0.08f).BandPass(7000, 1.2f).Decay(4, 0.012f).Normalise(); }

Wave Jingles(float, float) {
    Wave wave = Noise(0.26f).BandPass(7500, 2).Decay(6, 0.006f);
    float delay = 0;
    // Each bell starts 0.009 after the one before, so the fifth starts at 0.036 and ends at 0.236,
    // inside the 0.26 of noise.
    for (const float hertz : {2930.0f, 3410.0f, 3170.0f, 3760.0f, 2710.0f}) {
        wave.Mix(Struck(hertz, 0.2f, {{1, 0.6f, 1}, {1.83f, 1, 0.8f}, {2.61f, 0.7f, 0.6f}}), 0.15f, delay);
        delay += 0.009f;
    }
    return wave.Normalise();
}

Wave Woodblock(float, float) { return Struck(880, 0.07f, {{1, 1, 1}, {2.3f, 0.4f, 0.5f}}); }

} // namespace tolvenar::instruments
