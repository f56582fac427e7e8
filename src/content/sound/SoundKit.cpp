/*
 * Builds layers for the clip recipes by passing noise or tones through filters, decays and
 * distortion; Blast stacks Thump and Crunch on its own noise.
 */
#include "content/sound/SoundKit.h"

namespace tolvenar::sounds {

Wave Thump(float hertz, float seconds) {
    // The tone falls to about a third of its start: 130 Hz goes to 65 and then 45.5.
    return Sine({hertz, hertz * 0.5f, hertz * 0.35f}, seconds).Decay().Distort(1.8f);
}

Wave Snap(float hertz, float seconds) { return Noise(seconds).BandPass(hertz, 0.9f).Decay(6, 0.001f).Normalise(); }

Wave Swish(const Glide& hertz, float seconds) {
    // The two fades add up to the whole length, so the sound swells and dies with no level middle.
    return Noise(seconds).BandPass(hertz, 2).LowPass(6000).Fade(seconds * 0.35f, seconds * 0.65f).Normalise();
}

Wave Crunch(float hertz, float seconds) {
    return Crackle(260, seconds).BandPass({hertz * 1.3f, hertz * 0.7f}, 0.8f).Decay(2).Distort(2);
}

Wave Blast(float seconds) {
    // Crunch enters 0.05 late, and Normalise comes last because the added layers can raise the
    // peak.
    return Noise(seconds)
        .LowPass({4500, 700, 300, 160, 90})
        .Decay(2.5f)
        .Distort(2.5f)
        .Mix(Thump(130, seconds * 0.6f), 0.7f)
        .Mix(Crunch(1200, seconds * 0.7f), 0.15f, 0.05f)
        .Normalise();
}

Wave Metal(float hertz, float seconds) {
    return Struck(hertz, seconds,
                  {{1, 1, 1},
                   {1.48f, 0.7f, 0.8f},
                   {2.09f, 0.6f, 0.7f},
                   {2.93f, 0.5f, 0.5f},
                   {4.21f, 0.35f, 0.3f},
                   {6.7f, 0.2f, 0.2f}});
}

Wave Bubble(float hertz) { return Sine({hertz, hertz * 1.3f, hertz * 2.4f}, 0.08f).Decay(2.5f, 0.004f); }

Wave Syllable(const Glide& hertz, float seconds, Vowel from, Vowel to, float breath) {
    return Voice(hertz, seconds, from, to, breath).Fade(seconds * 0.15f, seconds * 0.45f);
}

} // namespace tolvenar::sounds
