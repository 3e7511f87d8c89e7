/*
 * Tests sound sources at two levels. Most tests advance whole frames and check the source's own
 * clock, state and computed volume, for which no sound card is needed. The device tests let OpenAL
 * write to a file or fail to open, and run at the pace of real time because the device works
 * alongside the frames. The device settings go through environment variables, so they must be in
 * place before AudioDevice::Open.
 */
#include "engine/audio/AudioSource.h"

#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/Testing.h"

namespace {

using namespace engine;

/// With a clip of one second.
Handle<AudioSource> NewSource() {
    Content::Provide("sounds/test.yaml", "second: {layers: [{wave: sine, length: 1}]}");
    const auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // The clip is found by its key in the file, not by the file's name, and in spite of the
    // different case.
    source->SetClip(Resources::Load<AudioClip>("sounds/SECOND"));
    return source;
}

void RunInRealTime(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

/// Makes OpenAL write 16-bit stereo to a file in place of a sound card.
void OpenDeviceWritingTo(const std::filesystem::path& file) {
    const std::filesystem::path settings = TestFolder() / "openal.conf";
    std::ofstream(settings) << "drivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" << file.string()
                            << "\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    AudioDevice::Open();
}

TEST(AudioSource, PlaysForTheRestOfItsClipAtItsPitchWhateverTheTimeScale) {
    struct Case {
        float pitch, offset;
        int frames;
    };
    Time::SetScale(0);
    const auto source = NewSource();
    // The frames are what is left of the clip divided by the pitch: 1 s at pitch 2 lasts 30
    // frames, and starting at 0.75 leaves 15. The check after three more frames allows for the
    // first frame, which does not move the clock, and for rounding.
    for (const Case& each : {Case{1, 0, 60}, {2, 0, 30}, {1, 0.75f, 15}}) {
        source->pitch = each.pitch;
        source->SetPlaybackTime(each.offset);
        source->Play();
        RunFrames(each.frames - 1);
        EXPECT_TRUE(source->IsPlaying());
        RunFrames(3);
        EXPECT_FALSE(source->IsPlaying());
    }
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/absent"));
}

TEST(AudioSource, PlayRestartsUnlessPausedAndALoopGoesOn) {
    const auto source = NewSource();
    source->loop = true;
    source->Play();
    // The first frame after Play does not move the clock, so 91 frames make 1.5 s, which is 0.5 in
    // the second round of the loop.
    RunFrames(91);
    source->Pause();
    RunFrames(20);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 0.001f);
    // The source is playing by now, so this call starts over instead of resuming.
    source->Play();
    EXPECT_EQ(source->PlaybackTime(), 0);

    AudioListener::SetPaused(true);
    RunFrames(20);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0);

    source->GetGameObject()->SetActive(false);
    source->Play();
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, AOneShotOutlastsAChangeOfClip) {
    const auto source = NewSource();
    source->loop = true;
    source->PlayOneShot(source->Clip());
    source->SetClip(nullptr);
    // 50 frames fall short of the 1 s clip and 70 exceed it, so the one-shot ends despite loop
    // being set.
    RunFrames(50);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(20);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, FadesLinearlyWithDistanceFromTheListenerIfThereIsOne) {
    const auto source = NewSource();
    source->volume = 0.8f;
    source->minDistance = 30;
    source->maxDistance = 80;
    const auto listener = GameObject::Create("Ear")->AddComponent<AudioListener>();
    // Full volume holds up to 30 and silence starts at 80. At 55 the factor is (80 - 55) / 50 =
    // 0.5, which turns 0.8 into 0.4.
    for (const auto& [distance, volume] : {std::pair{10.0f, 0.8f}, {55.0f, 0.4f}, {90.0f, 0.0f}}) {
        source->GetTransform()->SetPosition({distance, 0, 0});
        EXPECT_FLOAT_EQ(source->AudibleVolume(), volume);
    }
    DestroyImmediate(listener);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.8f);
    source->GetGameObject()->AddComponent<AudioListener>();
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
}

TEST(AudioDevice, ASourceToTheRightIsHeardOnTheRight) {
    const std::filesystem::path file = TestFolder() / "heard.wav";
    OpenDeviceWritingTo(file);
    // The device does not open within the call to Open, so frames have to run until it reports
    // itself ready.
    for (int tries = 0; tries < 600 && !AudioDevice::IsOpen(); ++tries) RunInRealTime(1);
    ASSERT_TRUE(AudioDevice::IsOpen());
    GameObject::Create("Ear")->AddComponent<AudioListener>();
    const auto source = NewSource();
    source->GetTransform()->SetPosition({3, 0, 3});
    source->Play();
    RunInRealTime(45);
    // Closing comes before reading, so that the file is complete.
    AudioDevice::Close();

    constexpr int kHeaderBytes = 68;
    std::ifstream wave(file, std::ios::binary);
    wave.ignore(kHeaderBytes);
    int left = 0;
    int right = 0;
    // Samples alternate left and right, so a header size wrong by one 16-bit sample would swap the
    // two sides.
    for (int16_t frame[2]; wave.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        left = std::max<int>(left, frame[0]);
        right = std::max<int>(right, frame[1]);
    }
    EXPECT_GT(right, 3000);
    EXPECT_LT(left, right / 2);
}

TEST(AudioDevice, HavingNoneIsNotAnError) {
    // The folder does not exist, so the file cannot be created and no device opens. The clock of
    // the source runs on regardless: 15 frames, less the first, are 14 / 60 s.
    OpenDeviceWritingTo(TestFolder() / "absent" / "heard.wav");
    const auto source = NewSource();
    source->Play();
    RunInRealTime(15);
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_NEAR(source->PlaybackTime(), 14 / 60.0f, 0.001f);
}

// Whether this machine has a sound card or not, finding out says nothing on the terminal: only the log says, once, that
// the game is silent.
TEST(AudioDevice, OpeningSaysNothingOnTheTerminalWithOrWithoutASoundCard) {
    int silentLines = 0;
    const Log::Listener listener(
        [&](LogLevel, const std::string& line) { silentLines += line.find("silent") != std::string::npos; });
    testing::internal::CaptureStderr();
    AudioDevice::Open();
    // Ends as soon as the outcome is known, either an open device or the line about silence, and
    // gives up after about 10 s.
    for (int attempt = 0; attempt < 1000 && !AudioDevice::IsOpen() && silentLines == 0; ++attempt) {
        AudioDevice::Present({});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool open = AudioDevice::IsOpen();
    AudioDevice::Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(silentLines, open ? 0 : 1);
}

}  // namespace
