/*
 * Follows sound from a source's timekeeping to the samples that reach the device. The silent tests
 * run without an output; the mixer tests record from a loopback and compare peaks on the left and
 * right instead of whole waves. The rest checks how Score reads its notation and how AudioClip
 * turns a recipe into 16-bit samples and gives up their memory.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"
#include "support/EngineTest.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace tolvenar {
namespace {

constexpr AudioClip beep{1, 1, [](Wave& wave) { wave.Mix(synth::Sine(440, 1)); }};

// Returns the source unplayed, so that a test can set its clip, loop or volume first.
AudioSource& AddBeep(Vec3 position = {}) {
    auto& source = SceneObject::Create("Beep", position).Add<AudioSource>();
    source.clip = &beep;
    return source;
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, ASourceKeepsTimeWithoutEverSynthesising) {
    static constexpr AudioClip unheard{1, 1, [](Wave&) { ADD_FAILURE() << "synthesised without a device"; }};
    AudioSource& source = AddBeep();
    source.clip = &unheard;
    // Game time stands still, yet the source must go on: 0.5 s at normal pitch and 0.2 s at double
    // make 0.9 of the 1 s clip, and another 0.1 s takes it past the end.
    Time::scale = 0;
    source.Play();
    RunFor(0.5f);
    source.SetPitch(2);
    RunFor(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    source.object.SetActive(false);
    // Play on an inactive object must not take effect later, and the loop from before must not
    // resume either.
    source.Play();
    source.object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

class MixerTest : public SteppedTest {
protected:
    struct Heard {
        float left = 0, right = 0;
    };

    void StepOnce() override { engine.Step(frameTime); }

    /// The peaks, once any change has settled.
    Heard Listen() {
        // The frame passes the test's changes on to the mixer, and the first 0.1 s is thrown away
        // while they settle. Samples alternate left and right, hence the step of two. Each call
        // uses up 0.15 s of sound, which matters for a beep of 1 s.
        RunFrames(1);
        Mixer::instance->Record(0.1f);
        const std::vector<float> samples = Mixer::instance->Record(0.05f);
        Heard heard;
        for (std::size_t i = 0; i < samples.size(); i += 2)
            heard = {std::max(heard.left, samples[i]), std::max(heard.right, samples[i + 1])};
        return heard;
    }

    static constexpr float audible = 0.01f;
    // Declared before head, whose object is created in this engine.
    Engine engine{{.sound = SoundOutput::Loopback}};
    SceneObject& head = SceneObject::Create("Head").Add<AudioListener>().object;
};

TEST_F(MixerTest, ASoundComesFromItsSideAndFadesAcrossAMap) {
    AudioSource& source = AddBeep({40, 0, 0});
    source.loop = true;
    source.Play();
    const Heard near = Listen();
    EXPECT_GT(near.right, near.left * 2);

    // With the head turned round, the same side of the map is heard on the left. At five times the
    // distance the beep must be less than half as loud but still audible.
    head.SetRotation(Quat::Yaw(180));
    source.object.SetPosition({200, 0, 0});
    const Heard far = Listen();
    EXPECT_GT(far.left, std::max(far.right * 2, audible));
    EXPECT_LT(far.left, near.right / 2);

    source.object.SetPosition({0, -10000, 0});
    EXPECT_LT(Listen().left, audible);
    // Back at the listener the loop must be heard again: being out of earshot may silence a source
    // but not end it.
    source.object.SetPosition({});
    EXPECT_GT(Listen().left, audible);
}

TEST_F(MixerTest, OnlyMusicIgnoresTheListenersVolume) {
    AudioSource& source = AddBeep();
    source.Play();
    AudioListener::volume = 0;
    EXPECT_LT(Listen().left, audible);
    source.ignoreListenerVolume = true;
    EXPECT_GT(Listen().left, audible);
    // The three checks so far took about half of the 1 s beep, so the silence that follows comes
    // from Stop and not from its end.
    source.Stop();
    EXPECT_LT(Listen().left, audible);
}

TEST_F(MixerTest, AnEffectOutlivesItsObjectButALoopDoesNot) {
    // The loop goes first: the effect would still be ringing in the second pass and hide whether
    // the loop had stopped.
    for (const bool loop : {true, false}) {
        AudioSource& source = AddBeep();
        source.loop = loop;
        source.Play();
        source.object.DestroyNow();
        EXPECT_EQ(Listen().left > audible, !loop);
    }
}

TEST_F(MixerTest, ANearSoundTakesAVoiceFromACrowdOfFaintOnes) {
    // Twice as many sources as voices, so all voices are taken. They are as far away as the beep
    // added later and differ from it in volume and side; only if that one gets a voice does the
    // right peak rise by 0.1.
    for (int i = 0; i < Mixer::voiceCount * 2; ++i) {
        AudioSource& faint = AddBeep({-40, 0, 0});
        faint.volume = 0.005f;
        faint.Play();
    }
    const Heard crowd = Listen();
    AddBeep({40, 0, 0}).Play();
    EXPECT_GT(Listen().right, crowd.right + 0.1f);
}

int tunesMade = 0;

// On Linux niceness belongs to the thread, so the thread's id gives the value of whichever thread
// calls this.
int OwnNiceness() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

TEST_F(MixerTest, SoundsAreMadeBehindTheFramesInTheQueueForACore) {
    // Static so that the recipe can reach it without a capture, and atomic because another thread
    // may write it.
    static std::atomic<int> niceness = 0;
    static constexpr AudioClip hum{1, 1, [](Wave& wave) {
                                       niceness = OwnNiceness();
                                       wave.Mix(synth::Sine(220, 1));
                                   }};
    AudioSource& source = AddBeep();
    source.clip = &hum;
    source.Play();
    EXPECT_GT(Listen().left, audible);
    constexpr int lowest = 19;
    // The making thread must be nicer than this one. If the test itself already runs at 19,
    // nothing can be higher, so the bound stops at 18 and an equal 19 passes.
    EXPECT_GT(niceness, std::min(OwnNiceness(), lowest - 1));
}

TEST_F(MixerTest, OnlyTheTuneLastPlayedIsKept) {
    static constexpr AudioClip first{1, 1, [](Wave& wave) { ++tunesMade, wave.Mix(synth::Sine(440, 1)); },
                                     AudioClip::Kind::Music};
    static constexpr AudioClip second{1, 1, [](Wave& wave) { ++tunesMade, wave.Mix(synth::Sine(660, 1)); },
                                      AudioClip::Kind::Music};
    AudioSource& source = AddBeep();
    for (const AudioClip* tune : {&first, &second, &first}) {
        source.Stop();
        source.clip = tune;
        source.loop = true;
        source.Play();
        EXPECT_GT(Listen().left, audible);
    }
    // The third round plays the first tune again and must make it anew; had both been kept, the
    // count would be 2.
    EXPECT_EQ(tunesMade, 3);
}

TEST_F(MixerTest, ALongTuneReachesTheDeviceWhole) {
    // Some hundreds of kibibytes, in many pieces: a note at its end, where a lost piece would be silent.
    static constexpr AudioClip tune{5, 1, [](Wave& wave) { wave.Mix(synth::Sine(440, 0.8f), 1, 4.1f); },
                                    AudioClip::Kind::Music};
    AudioSource& source = AddBeep();
    source.clip = &tune;
    source.loop = true;
    source.Play();
    Listen();
    const auto loudest = [](float seconds) { return std::ranges::max(Mixer::instance->Record(seconds)); };
    // Listen used 0.15 s, so this reaches 1.8 s, where the tune is silent. After the next 0.1 s,
    // another 2.5 s lead to 4.4 s, inside the note that sounds from 4.1 to 4.9 s.
    loudest(1.8f - 0.15f);
    EXPECT_LT(loudest(0.1f), audible);
    loudest(2.5f);
    EXPECT_GT(loudest(0.1f), audible * 10);
}

TEST(ScoreTest, ReadsNotesHoldsAndChords) {
    using Note = std::pair<long, float>; // hertz and seconds
    static std::vector<Note> played;
    const Instrument recorder = [](float hertz, float seconds) {
        played.emplace_back(std::lround(hertz), seconds);
        return Wave(0);
    };
    Wave wave(4);
    Score score(wave, 0.5f, 4);
    // A beat lasts 0.5 s. The dot holds A4 for a second one, the dash is a rest, and the plus
    // sounds two notes together. The slash splits the bar between two chords: 3 is the third of
    // Am, C at 262 Hz held for two beats, and 7 is the seventh of C7, B flat at 466 Hz.
    score.Melody(recorder, 1, "A4 . - Bb3+C#5").Accompany(recorder, 1, 4, "Am/C7", "3 . 7 -");
    EXPECT_EQ(played, (std::vector<Note>{{440, 1}, {233, 0.5f}, {554, 0.5f}, {262, 1}, {466, 0.5f}}));

    // In turn: a bar line after three beats of four, a letter that is no note, a note without its
    // octave, and a hold with nothing before it.
    for (const char* bad : {"A4 A4 A4 | A4", "H4 - - -", "A - - -", ". - - -"})
        EXPECT_THROW(score.Melody(recorder, 1, bad), std::invalid_argument) << bad;
}

TEST(ScoreTest, PlaysANoteWhereverItFallsBeforeMakingTheNext) {
    // A tune's notes ring for seconds: were they all kept until the part ends, a part would hold megabytes.
    static Wave* written = nullptr;
    static std::vector<int> heardSteps; // where the wave already sounds when the second note is made
    const Instrument tone = [](float hertz, float seconds) {
        // Only B4, at 494 Hz, passes this test; A4 is 440. It looks 100 samples into each beat
        // because a sine starts at zero.
        if (hertz > 450)
            for (int step = 0; step < 4; ++step)
                if (written->samples[static_cast<std::size_t>(step * 0.5f * Wave::SampleRate) + 100] != 0)
                    heardSteps.push_back(step);
        return synth::Sine(hertz, seconds);
    };
    Wave wave(2);
    written = &wave;
    Score(wave, 0.5f, 4).Melody(tone, 1, "A4 B4 A4 A4");
    // All three A4s are already in the wave when B4 is made, even those that come after it; beat 1
    // is still silent.
    EXPECT_EQ(heardSteps, (std::vector<int>{0, 2, 3}));
}

TEST(ClipTest, EachKindComesOutAsItsChannelsOfOneGainInterleaved) {
    const auto recipe = [](Wave& wave) {
        // Sparse spikes of 1, 0 and -1 in turn, since 700 leaves a remainder of 1 when divided by
        // 3.
        for (std::size_t i = 0; i < wave.samples.size(); i += 700) wave.samples[i] = 1 - static_cast<float>(i % 3);
    };
    for (const auto kind : {AudioClip::Kind::Effect, AudioClip::Kind::Music}) {
        const AudioClip clip{0.5f, 1, recipe, kind};
        Wave wave(clip.length);
        if (kind == AudioClip::Kind::Music) wave.Looped();
        recipe(wave);
        wave.HighPass(30);
        if (kind == AudioClip::Kind::Effect) wave.Fade(0.0005f, clip.length * 0.15f);
        std::vector<Wave> channels{wave};
        if (kind == AudioClip::Kind::Music) {
            // Music gets two channels from one wave, with reverbs that differ slightly; an effect
            // stays a single channel.
            channels = {Wave(wave).Reverb(0.3f, 1.3f), Wave(wave).Reverb(0.3f, 1.41f)};
        }
        // One gain for all channels keeps their balance, and the strictest limit wins: a loudness
        // of 0.1 allows 2.5, a peak of 0.5 allows 1.78, so 1.78 is used.
        float gain = std::numeric_limits<float>::max();
        for (const Wave& channel : channels)
            gain = std::min({gain, 0.25f / channel.Loudness(), 0.89f / channel.Peak()});
        std::vector<std::int16_t> expected;
        for (std::size_t i = 0; i < wave.samples.size(); ++i)
            for (const Wave& channel : channels)
                expected.push_back(static_cast<std::int16_t>(channel.samples[i] * gain * INT16_MAX));

        const Samples samples = clip.Synthesise();
        EXPECT_EQ(samples.Bytes(), expected.size() * sizeof(std::int16_t));
        EXPECT_EQ(samples.Copy(), expected) << clip.Channels() << " channels";
    }
}

TEST(ClipTest, SamplesAreHandedOverInOrderAndLetGoOfAsTheyGo) {
    constexpr std::size_t count = 1 << 20, pieceBytes = 100'000;
    // Half as many floats as samples, because a float takes the room of two 16-bit values: 2 MiB
    // either way.
    std::vector<float> storage(count / 2);
    for (std::size_t i = 0; i < storage.size(); ++i) storage[i] = static_cast<float>(i % 977);
    Samples samples(std::move(storage), count);
    // Copied beforehand, as handing over lets go of the memory that holds the samples.
    const std::vector<std::int16_t> before = samples.Copy();

    std::vector<std::int16_t> taken;
    // The 2 MiB take at least 21 pieces. Their size is no multiple of a usual 4096-byte page, so
    // pieces end in the middle of pages that the next one still needs.
    samples.HandOver(pieceBytes, [&](std::span<const std::byte> piece) {
        EXPECT_LE(piece.size(), pieceBytes);
        const auto* const first = reinterpret_cast<const std::int16_t*>(piece.data());
        taken.insert(taken.end(), first, first + piece.size() / sizeof(std::int16_t));
    });
    EXPECT_EQ(taken, before);

    // No page that lies wholly within the samples is still held.
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(samples.Data());
    // The start is rounded up and the end down, since the pages at the edges may hold other data.
    // With pages of 4096, a start of 5000 becomes 8192.
    const std::uintptr_t from = (start + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t to = (start + samples.Bytes()) / pageBytes * pageBytes;
    std::vector<unsigned char> resident((to - from) / pageBytes);
    // mincore needs an address on a page boundary and fills in one byte per page, whose lowest bit
    // says whether the page is in memory.
    ASSERT_EQ(mincore(reinterpret_cast<void*>(from), to - from, resident.data()), 0);
    EXPECT_EQ(std::ranges::count_if(resident, [](unsigned char page) { return page & 1; }), 0);
}

} // namespace
} // namespace tolvenar
