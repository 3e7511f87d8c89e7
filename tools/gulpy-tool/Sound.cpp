/*
 * Turns a named sound recipe into a mono, 16-bit WAV file. The command loads the clip, has a
 * synthesis queue make samples from its recipe, and writes them behind a header whose sizes are
 * filled in from the sample count.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "Tool.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthesisQueue.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

/// Little-endian, as the format and every machine that the game runs on are.
struct WaveHeader {
    // The struct is written to the file as it lies in memory, so the order and widths of its
    // fields are the format. They leave no padding and come to 44 bytes.
    char riff[4]{'R', 'I', 'F', 'F'};
    uint32_t restSize = 0;
    char waveFormat[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1, channels = 1;
    uint32_t sampleRate = synth::kSampleRate, bytesPerSecond = synth::kSampleRate * 2;
    uint16_t bytesPerSample = 2, bitsPerSample = 16;
    char data[4]{'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;
};

bool WriteWave(const std::string& path, const SynthesisQueue::Pcm& samples) {
    WaveHeader header;
    header.dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    // The size counts what follows its own field: 1000 samples give 2000 bytes of data and 2000 +
    // 44 - 8 = 2036 here.
    header.restSize = header.dataSize + sizeof header - offsetof(WaveHeader, waveFormat);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    return static_cast<bool>(file.flush());
}

}  // namespace

TOOL_COMMAND("sound", "Synthesise a sound into a WAV file") {
    std::string name;
    std::string out;
    CLI::App options("Synthesise a sound into a WAV file", "gulpy-tool sound");
    options.add_option("name", name, "A recipe from content/sounds")->required();
    options.add_option("--out", out, "The file to write")->required();
    CLI11_PARSE(options, argc, argv);

    SynthesisQueue queue;
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Sounds/" + name);
    // A missing clip ends the test before its recipe is asked for, and the message below tells
    // that case from a failed write.
    if (clip && WriteWave(out, queue.Request(clip->GetRecipe()).get())) return 0;
    fmt::print(stderr, "{}\n", clip ? "cannot write " + out : "there is no sound " + name);
    return 1;
}
