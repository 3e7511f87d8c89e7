/*
 * Checks which sounds start, which are refused, and how they fade, share slots and pause. A sound
 * is played either on a source the test holds, where the returned effect tells what started or
 * sfx_Illegal that nothing did, or at a position, where it goes to one of the shared slots. The
 * fixture brings the game to its title and clears the slots, so sounds from the start-up are not
 * counted.
 */
#include "app/sound/SoundPlayer.h"

#include <set>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/AudioSlots.h"
#include "app/sound/SoundInfo.h"
#include "support/Game.h"
#include "support/Trees.h"

namespace {

using enum SoundEffect;

class Playback : public testing::Test {
protected:
    Playback() {
        game.GoToTitle();
        player = App::ms_soundPlayer = Rozu::_Instance->_SoundPlayer;  // as a run publishes it
        AudioSlots::Instance()->ResetAllSLots();
        RunFrames();
    }

    static Handle<AudioSource> NewSource() { return GameObject::Create("Source")->AddComponent<AudioSource>(); }
    // The default argument is evaluated at each call, so leaving it out plays on a new idle source
    // and a refusal cannot come from a busy one.
    SoundEffect Play(SoundEffect sfx, const Handle<AudioSource>& source = NewSource()) {
        return player->PlaySoundEffectFromSource(sfx, source);
    }
    static std::vector<Handle<AudioSource>> PlayingSlots() {
        AudioSlots::Instance();
        auto sources = GameObject::Find("AudioSlots")->GetComponentsInChildren<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }

    Game game;
    Handle<SoundPlayer> player;
};

TEST_F(Playback, OnlyRetriggeringEffectsRestartABusySource) {
    const auto source = NewSource();
    EXPECT_EQ(Play(sfx_BoatEngine, source), sfx_BoatEngine);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(Play(sfx_death, source), sfx_Illegal);
    std::set<SoundEffect> picked;
    // Asking for one bite may play any of three. Forty tries make it very unlikely that one of
    // them never comes up.
    for (int i = 0; i < 40; ++i) picked.insert(Play(sfx_Bite1, source));
    EXPECT_EQ(picked, (std::set{sfx_Bite1, sfx_Bite2, sfx_Bite3}));
    // The count at the end of the effects is not an effect itself, so it is refused even on an
    // idle source.
    EXPECT_EQ(Play(sfx_Num), sfx_Illegal);
}

TEST_F(Playback, TheMusicReturnsAfterOneJingleHasReplacedAnother) {
    const auto music = NewSource();
    const auto jingle = NewSource();
    Play(sfx_Music, music);
    Play(sfx_GoldRushMusic);
    EXPECT_FALSE(music->IsPlaying());
    // One jingle may not push out the gold rush but another may, and the gold rush cannot take its
    // place back.
    EXPECT_EQ(Play(sfx_ghoulRushMusic), sfx_Illegal);
    EXPECT_EQ(Play(sfx_hyperspace_music, jingle), sfx_hyperspace_music);
    EXPECT_EQ(Play(sfx_GoldRushMusic), sfx_Illegal);

    player->StopSoundEffect(jingle);
    // Stopping fades the sound instead of cutting it: half the volume after one second means two
    // seconds in all.
    RunSeconds(1);
    EXPECT_NEAR(jingle->volume, 0.5f, 0.03f);
    EXPECT_EQ(Play(sfx_hyperspace_music, jingle), sfx_Illegal);  // but it calls the fade-out off
    RunSeconds(2);
    EXPECT_EQ(jingle->volume, 1);

    player->StopSoundEffect(jingle);
    // The fade-out uses two of these seconds, and the music then has half a second to climb to
    // half its volume.
    RunSeconds(2.5);
    EXPECT_FALSE(jingle->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->volume, 0.5f, 0.05f);
}

TEST_F(Playback, OnlyAVoiceThatStartsIsCountedUntilItsObjectGoes) {
    player->SetIsSoundMuted(true);
    // Refused while muted, these must not use up places, or the count further down would be
    // reached too early.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Play(sfx_tuka_female_1), sfx_Illegal);
    player->SetIsSoundMuted(false);

    const Tree singer("AudioSource: {}\nPlayRandomSoundAtStart: {audioClips: [sfx_tuka_female_2]}");
    RunFrames();
    // The singer's own voice holds one of three places, so two more start and the next is refused.
    // Male voices are counted separately, and destroying the singer frees its place.
    for (const SoundEffect result : {sfx_tuka_female_1, sfx_tuka_female_1, sfx_Illegal})
        EXPECT_EQ(Play(sfx_tuka_female_1), result);
    EXPECT_EQ(Play(sfx_tuka_male_1), sfx_tuka_male_1);
    DestroyImmediate(singer.root);
    EXPECT_EQ(Play(sfx_tuka_female_1), sfx_tuka_female_1);
}

TEST_F(Playback, OneShotsShareThirtyTwoSlots) {
    ExpectError("Audio played at not-legit position. Audiofile ID8");
    player->PlaySoundEffectAtPos(sfx_death, {NAN, 0, 0});
    // The invalid position took no slot, and two equal sounds at the same moment share one.
    for (int i = 0; i < 2; ++i) player->PlaySoundEffectAtPos(sfx_death, {});
    EXPECT_EQ(PlayingSlots().size(), 1u);

    AudioSlots::Instance()->ResetAllSLots();
    RunFrames();
    // Forty requests fill 32 slots and the rest go unheard. The second round shows that the slots
    // can be used again once their sounds have ended.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) player->PlaySoundEffectAtPos(sfx_button, {});
        EXPECT_EQ(PlayingSlots().size(), 32u);
        RunSeconds(5);
    }
}

TEST_F(Playback, AOneShotDoesNotCutAnotherEffectThatTookItsSlot) {
    player->PlaySoundEffectAtPos(sfx_death, {});
    // By now the first sound is over and its slot can pass to the next effect. Playing the first
    // one again must not stop that effect, so two slots are busy.
    RunSeconds(8);
    player->PlaySoundEffectAtPos(sfx_level_up, {});
    player->PlaySoundEffectAtPos(sfx_death, {});
    EXPECT_EQ(PlayingSlots().size(), 2u);
}

TEST_F(Playback, APauseHoldsTheSoundsOfARunButNotItsMusic) {
    const auto music = NewSource();
    const auto boat = NewSource();
    Play(sfx_Music, music);
    Play(sfx_BoatEngine, boat);
    App::SetPaused(true);
    RunFrames();
    // Pausing outside a run leaves the boat audible; it falls silent only once the state is
    // InGame.
    EXPECT_TRUE(boat->IsPlaying());
    Rozu::_FlowManager->mNewFLowStateIsReady = false;  // keeps the flow from acting on the state
    Rozu::_FlowManager->State = FlowManager::EState::InGame;
    RunFrames();
    EXPECT_FALSE(boat->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    App::SetPaused(false);
    RunFrames();
    EXPECT_TRUE(boat->IsPlaying());
}

TEST_F(Playback, EmittersRepeatAfterTheirPauses) {
    // Equal limits make the random pause exactly one second.
    const Tree gull(
        "AudioSource: {}\nPlayRandomSoundAtRandomTime: {audioClips: [sfx_death], m_minTimeToPlay: 1, m_maxTimeToPlay: 1}");
    const Tree buoy("PlaySfxRepeating: {m_effects: [sfx_death], m_waitTimeRand: 100}");
    RunFrames(3);
    // The gull plays on its own source outside the slots, so the one counted here belongs to the
    // buoy.
    ASSERT_EQ(PlayingSlots().size(), 1u);
    EXPECT_EQ(PlayingSlots()[0]->volume, 0.8f);

    const auto source = gull.Get<AudioSource>();
    // Half a second past the clip's end lies inside the pause, and 0.6 more makes 1.1 seconds,
    // just beyond it.
    RunSeconds(source->Clip()->Length() + 0.5);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.6);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
