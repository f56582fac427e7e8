/*
 * Plays sources through a fixed pool of device voices. `Start` adds a playback, which copies its
 * source's settings while that plays. `Update` moves the playbacks' clocks, works out their gains,
 * drops those that are over and has `AssignVoices` share out the voices. A playback without a
 * voice still keeps time, so `BeginVoice` can join the clip where it should be by then. The clip
 * bank gives buffer 0 until a clip is made, and the next `AssignVoices` tries again.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Wave.h"
#include "engine/render/Camera.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace tolvenar {
namespace {

/// A third-person camera is about this far from its own character, whose sounds are at full volume and ahead.
constexpr float nearDistance = 25;
constexpr float inaudible = 0.002f;

// The divisor stays 1 up to `nearDistance` and then grows: it is 2 at a distance of 85 and 3 at
// 145. The smooth step's argument passes 0 at half of `range` and 1 at the whole of it, so the
// sound fades out over the outer half.
float Attenuation(float distance, float range) {
    constexpr float halvingDistance = 60;
    const float beyondNear = std::max(distance - nearDistance, 0.f);
    return (1 - SmoothStep(distance / range * 2 - 1)) / (1 + beyondNear / halvingDistance);
}

/// The system's sound drivers fill the terminal when they find no device, and have no switch for it.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it refers to the real error stream and
    // not to the one that mutes it.
    int original = dup(STDERR_FILENO);
};

ALCdevice* OpenDevice(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;
    const MutedErrorStream muted;
    return output == SoundOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

} // namespace

struct Mixer::Device {
    Device(ALCdevice* handle, SoundOutput output) : handle(handle) {
        // No voice goes through an effect, and each send that a voice could have costs memory.
        constexpr ALCint loopbackFormat[] = {ALC_MAX_AUXILIARY_SENDS,
                                             0,
                                             ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             Wave::SampleRate,
                                             0};
        constexpr ALCint deviceFormat[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
        context = alcCreateContext(handle, output == SoundOutput::Loopback ? loopbackFormat : deviceFormat);
        if (!context) return;
        alcMakeContextCurrent(context);
        // `Update` has already worked distance into the gain, so the device must not weaken a
        // sound a second time.
        alDistanceModel(AL_NONE);
        alGenSources(voiceCount, voices.data());
        idleVoices.assign(voices.begin(), voices.end());
        clips.emplace();
    }

    ~Device() {
        if (context) {
            // The order matters: a buffer cannot be deleted while a source still uses it, and
            // deleting either needs a current context.
            alDeleteSources(voiceCount, voices.data());
            clips.reset();
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
    std::array<ALuint, voiceCount> voices{};
    List<ALuint> idleVoices;
    // Empty without a context. Being optional, it can be made once the context is current and
    // destroyed before that goes.
    std::optional<ClipBank> clips;
};

Mixer::Mixer(SoundOutput output) {
    AudioListener::volume = 1;
    if (ALCdevice* handle = OpenDevice(output)) device = std::make_unique<Device>(handle, output);
    if (device && device->context)
        instance = this;
    else if (output != SoundOutput::None)
        Log::Info("There is no sound device, so the game is silent.");
}

Mixer::~Mixer() { instance = nullptr; }

void Mixer::Prepare(const AudioClip& clip) { device->clips->Buffer(clip); }

void Mixer::Start(AudioSource& source) {
    Stop(source);
    Prepare(*source.clip);
    const float detune = 1 + rng.Range(-source.pitchVariety, source.pitchVariety);
    playbacks.push_back({.source = source, .clip = source.clip, .detune = detune});
    playbacks.back().FollowSource();
}

// Cuts the sound off at once. A source that merely stops playing or goes away is handled in
// `Update`, where its playback loses its loop and rings out.
void Mixer::Stop(const AudioSource& source) {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& each) { return each.source == &source; });
    if (found == playbacks.end()) return;
    ReleaseVoice(*found);
    playbacks.erase(found);
}

void Mixer::Playback::FollowSource() {
    volume = Clamp01(source->volume);
    pitch = source->Pitch() * detune;
    range = AudioSource::forcedMaxDistance.value_or(source->maxDistance);
    loop = source->loop;
    positional = source->positional;
    ignoreListenerVolume = source->ignoreListenerVolume;
    position = source->object.Position();
}

void Mixer::Update() {
    if (!instance) return;
    device->clips->Update();
    Ref<Component> listener = AudioListener::Current();
    if (!listener) listener = Camera::Showing();
    if (listener) ears = {listener->object.Position(), listener->object.Rotation()};

    for (Playback& playback : playbacks) {
        if (playback.source && playback.source->IsPlaying())
            playback.FollowSource();
        else
            playback.loop = false;
        playback.gain = playback.volume * (playback.ignoreListenerVolume ? 1 : Clamp01(AudioListener::volume));
        if (playback.positional)
            playback.gain *= Attenuation(Distance(ears.position, playback.position), playback.range);
        playback.played += Time::UnscaledDelta() * playback.pitch;
    }

    constexpr float deviceLag = 0.15f; // seconds by which the device may be behind the game's clock
    const auto isOver = [](const Playback& each) { return !each.loop && each.played > each.clip->length + deviceLag; };
    // Voices go back first, since erasing a playback that still held one would lose that voice to
    // the pool.
    for (Playback& playback : playbacks)
        if (isOver(playback)) ReleaseVoice(playback);
    std::erase_if(playbacks, isOver);
    AssignVoices();
}

// The voice comes last in the sorting key, so of two equally loud playbacks one that has a voice
// stays ahead of one that has none, whose number is 0.
void Mixer::AssignVoices() {
    // Music and menu sounds come first, however quiet.
    std::ranges::sort(playbacks, std::greater(),
                      [](const Playback& each) { return std::tuple(!each.positional, each.gain, each.voice); });
    const auto deservesVoice = [&](const Playback& each) {
        return &each - playbacks.data() < voiceCount && (each.gain > inaudible || !each.positional);
    };
    // Releasing comes before beginning: voices then remain only with the deserving, at most
    // `voiceCount` of them, so there is an idle one for each that `BeginVoice` starts.
    for (Playback& playback : playbacks)
        if (!deservesVoice(playback)) ReleaseVoice(playback);
    for (Playback& playback : playbacks) {
        if (playback.voice)
            Steer(playback);
        else if (deservesVoice(playback))
            BeginVoice(playback);
    }
}

void Mixer::Steer(const Playback& playback) const {
    Vec3 bearing = Vec3::forward;
    if (playback.positional) {
        const Vec3 offset = ears.ToLocal(playback.position);
        // A sound 10 away is turned 0.4 of the way from straight ahead to its true direction. From
        // 22.5 on the share stays at 0.9, so a little of straight ahead is left in it.
        bearing = Lerp(Vec3::forward, offset.Normalized(), std::min(offset.Length() / nearDistance, 0.9f));
    }
    alSource3f(playback.voice, AL_POSITION, bearing.x, bearing.y, -bearing.z); // the device's space is right-handed
    alSourcef(playback.voice, AL_GAIN, playback.gain);
    alSourcef(playback.voice, AL_PITCH, playback.pitch);
    alSourcei(playback.voice, AL_LOOPING, playback.loop);
}

void Mixer::BeginVoice(Playback& playback) {
    constexpr float forgivenDelay = 0.15f; // seconds
    const unsigned buffer = device->clips->Buffer(*playback.clip);
    if (!buffer) return;

    // A sound that is a moment late keeps its attack, and a tune its first bar; anything else joins in where it is.
    if (!playback.heard && (playback.played < forgivenDelay || playback.clip->kind == AudioClip::Kind::Music))
        playback.played = 0;
    if (!playback.loop && playback.played >= playback.clip->length) return;

    playback.heard = true;
    playback.voice = device->idleVoices.Pop();
    alSourcei(playback.voice, AL_BUFFER, static_cast<ALint>(buffer));
    // A loop's clock runs on past the clip's length, so it is wrapped: 7 seconds into a 3-second
    // clip starts at 1.
    alSourcef(playback.voice, AL_SEC_OFFSET, Repeat(playback.played, playback.clip->length));
    Steer(playback);
    alSourcePlay(playback.voice);
}

void Mixer::ReleaseVoice(Playback& playback) {
    if (!playback.voice) return;
    alSourceStop(playback.voice);
    // Detached so that the clip bank can delete the buffer, which the device refuses while a
    // source holds it.
    alSourcei(playback.voice, AL_BUFFER, 0);
    device->idleVoices.Add(std::exchange(playback.voice, 0));
}

std::vector<float> Mixer::Record(float seconds) {
    device->clips->Finish();
    // Sounds whose buffers have only now been finished get their voices before rendering. Gains
    // and bearings are those of the last `Update`, as no time passes here.
    AssignVoices();
    const auto frames = static_cast<std::size_t>(seconds * Wave::SampleRate);
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

} // namespace tolvenar
