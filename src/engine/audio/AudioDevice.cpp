#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthesisQueue.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr size_t kVoiceCount = 48;
constexpr float kInaudible = 0.002f;
constexpr float kLongSound = 5;  // seconds; longer ones have their own thread, so that effects never wait for music
constexpr float kSlack = 0.12f;  // seconds by which a sound may start late and still be played whole

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The buffers of all clips that have been asked for.
class BufferStore {
public:
    ~BufferStore() {
        for (const auto& [clip, entry] : m_entries) alDeleteBuffers(1, &entry.buffer);
    }

    /// 0 until the clip has been synthesised.
    ALuint BufferOf(const AudioClip& clip) {
        const auto [found, isNew] = m_entries.try_emplace(clip.InstanceId());
        Entry& entry = found->second;
        if (isNew)
            entry.samples = (clip.Length() > kLongSound ? m_longSounds : m_shortSounds).Request(clip.GetRecipe());
        if (IsReady(entry.samples)) {
            const SynthesisQueue::Pcm pcm = entry.samples.get();
            alGenBuffers(1, &entry.buffer);
            alBufferData(entry.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                         synth::kSampleRate);
        }
        return entry.buffer;
    }

private:
    struct Entry {
        std::future<SynthesisQueue::Pcm> samples;
        ALuint buffer = 0;
    };

    std::unordered_map<uint64_t, Entry> m_entries;
    SynthesisQueue m_shortSounds, m_longSounds;
};

/// One of the device's sources, following one sound.
class DeviceVoice {
public:
    DeviceVoice() {
        alGenSources(1, &m_source);
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    DeviceVoice(const DeviceVoice&) = delete;
    ~DeviceVoice() { alDeleteSources(1, &m_source); }

    uint64_t SoundId() const { return m_soundId; }
    bool IsFree() const { return m_soundId == 0 && State() != AL_PLAYING; }

    void Start(const AudibleSound& sound, ALuint buffer) {
        m_soundId = sound.id;
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(m_source, AL_SEC_OFFSET, sound.time > kSlack ? sound.time : 0);
        m_isPaused = false;
        Follow(sound);
        alSourcePlay(m_source);
    }

    void Follow(const AudibleSound& sound) {
        alSourcef(m_source, AL_GAIN, sound.gain);
        alSourcef(m_source, AL_PITCH, sound.pitch);
        alSourcei(m_source, AL_LOOPING, sound.loop);
        alSource3f(m_source, AL_POSITION, sound.pan, 0, -std::sqrt(Clamp01(1 - sound.pan * sound.pan)));
        if (sound.paused && !m_isPaused) alSourcePause(m_source);
        if (!sound.paused && m_isPaused && State() == AL_PAUSED) alSourcePlay(m_source);
        m_isPaused = sound.paused;
        m_isNearItsEnd = !sound.loop && !sound.paused && sound.time + kSlack >= sound.clip->Length();
    }

    /// The device runs a little behind the game, so a sound that has come to its end there is left to ring out.
    void Release() {
        if (!m_isNearItsEnd) alSourceStop(m_source);
        m_soundId = 0;
    }

private:
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint m_source = 0;
    uint64_t m_soundId = 0;
    bool m_isPaused = false;
    bool m_isNearItsEnd = false;
};

/// OpenAL's device with its current context.
class Connection {
public:
    Connection()
        : m_device(alcOpenDevice(nullptr)), m_context(m_device ? alcCreateContext(m_device, nullptr) : nullptr) {
        if (m_context) alcMakeContextCurrent(m_context);
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (m_context) alcDestroyContext(m_context);
        if (m_device) alcCloseDevice(m_device);
    }

    bool IsOpen() const { return m_context != nullptr; }

private:
    ALCdevice* m_device;
    ALCcontext* m_context;
};

/// Gives the device's few voices to the sounds that matter most.
class Mixer {
public:
    explicit Mixer(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {
        alDistanceModel(AL_NONE);  // sources work out their own roll-off
    }

    void Present(std::span<AudibleSound> sounds) {
        const auto quiet =
            std::ranges::partition(sounds, [](const AudibleSound& sound) { return sound.gain > kInaudible; });
        std::span<AudibleSound> heard(sounds.begin(), quiet.begin());
        std::ranges::sort(heard, {}, [](const AudibleSound& sound) { return std::pair(sound.priority, -sound.gain); });
        heard = heard.first(std::min(heard.size(), kVoiceCount));

        for (DeviceVoice& voice : m_voices) {
            if (voice.SoundId() != 0 && std::ranges::count(heard, voice.SoundId(), &AudibleSound::id) == 0)
                voice.Release();
        }
        for (const AudibleSound& sound : heard) Voice(sound);
    }

private:
    void Voice(const AudibleSound& sound) {
        if (const auto own = std::ranges::find(m_voices, sound.id, &DeviceVoice::SoundId); own != m_voices.end()) {
            return own->Follow(sound);
        }
        const ALuint buffer = m_buffers.BufferOf(*sound.clip);
        if (buffer == 0 || sound.paused) return;
        const auto free = std::ranges::find_if(m_voices, &DeviceVoice::IsFree);
        if (free != m_voices.end()) free->Start(sound, buffer);
    }

    std::unique_ptr<Connection> m_connection;
    BufferStore m_buffers;
    std::array<DeviceVoice, kVoiceCount> m_voices;
};

std::future<std::unique_ptr<Connection>> opening;
std::unique_ptr<Mixer> mixer;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Left alone, the sound libraries tell the terminal why each way to a device failed, at every start of a machine that
/// has no sound. That is no fault: the game says once in its log that it is silent.
void QuietenTheSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);  // read when OpenAL is first called
    // The same library that OpenAL opens for its ALSA backend.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

FRAME_SYSTEM(Phase::Shutdown, AudioDevice::Close);

void AudioDevice::Open() {
    if (mixer || opening.valid()) return;
    QuietenTheSoundLibraries();
    opening = std::async(std::launch::async, [] { return std::make_unique<Connection>(); });
}

void AudioDevice::Close() {
    mixer.reset();
    if (opening.valid()) opening.get();
}

bool AudioDevice::IsOpen() { return mixer != nullptr; }

void AudioDevice::Present(std::span<AudibleSound> sounds) {
    if (IsReady(opening)) {
        std::unique_ptr<Connection> connection = opening.get();
        if (connection->IsOpen()) {
            mixer = std::make_unique<Mixer>(std::move(connection));
        } else {
            Log::Info("There is no sound device; the game is silent.");
        }
    }
    if (mixer) mixer->Present(sounds);
}

}  // namespace engine
