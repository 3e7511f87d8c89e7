/*
 * Declares a passive view: it has no update of its own, and the run's values arrive through
 * setters. Several handles are public because the manager reaches them directly, to move the
 * recording object, to keep messages clear of labels and to hand the clock to a duel. The live
 * event and the tokens are the exception, set up by the view itself in Awake.
 */
#pragma once

#include <cstdint>

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine
namespace Tarvo {
class LiveEventSession;
}
class PowerUpViewInGame;
class UIColorFX;
class UIFillBarSlider;

/// The HUD's main view: score, clock, level, bars, buttons, event counters and the chosen power-ups. The HUD manager
/// drives it.
class UIHud : public Component {
public:
    /// "mm:ss", or "h:mm:ss" from one hour on when hours are wanted.
    static std::string FormatSeconds(float seconds, bool addHoursIfNeeded);
    void SetTime(float seconds);
    void StartTimeBlink();
    /// The time left in a timed area; 0 hides it.
    void SetSpecialWorldtime(float seconds);

    void SetHealthBarSize(float maximum);
    void SetHealth(float health);
    void SetBoostBarSize(float ignored);
    void SetBoost(float boost);
    void SetShieldBarSize(float maximum);
    void SetShield(float shield);
    void SetGoldRush(float fill);
    void SetGoldRushActive(bool active);
    /// False is the bright phase.
    void SetGoldRushBlink(bool plain);

    void SetScore(int64_t score);
    void SetPointsLabelBigFlashing(bool flashing);
    void SetScoreActive(bool active);
    void SetLevel(int level);
    /// From 0 to 1.
    void SetLevelProgress(float progress);
    void SetSuperSharksKilled(int killed);

    void ShowMapButton(bool show);
    void ShowMissionsButton(bool show);
    // A missing button counts as not shown.
    bool IsMissionsButtonShown() const { return m_missionsButton && m_missionsButton->ActiveSelf(); }
    void SetMissionButtonPulse(bool pulse);

    void ShowRecordButton(bool show);
    void StartRecording();
    // To be called once a frame while recording, as it adds that frame's time to the blink timer.
    void UpdateRecordingBlink();
    void ResetRecording();

    void StopLiveEventBlink();
    void UpdateBPTokenCounter(int tokens);
    Vector3 GetBPTokenWorldPos() const;
    void PopuplatePowerUps();

    Handle<Label> m_score;
    Handle<Label> m_time;
    Handle<Label> m_superSharksKilled;
    Handle<Label> m_specialWorldTime;
    Handle<Label> m_level;
    Handle<UIFillBarSlider> m_health;
    Handle<UIFillBarSlider> m_boost;
    Handle<UIFillBarSlider> m_goldRush;
    Handle<UIFillBarSlider> m_shield;
    Handle<GameObject> m_recording;
    // The last score set, as a number.
    int64_t m_currentScore = 0;

private:
    static constexpr float m_scoreLabelSizeDuringGoldRush = 1.25f;

    void Awake() override;

    void SetUpLiveEvent();
    void SetUpTokens();
    void OnLiveEventActiveChanged(bool active);
    Routine BlinkLiveEvent();

    Handle<Image> m_levelProgress;
    Handle<UIColorFX> m_goldRushFill;
    Handle<GameObject> m_missionsButton;
    Handle<GameObject> m_mapButton;
    Handle<GameObject> m_liveEventOn;
    Handle<GameObject> m_liveEventOff;
    Handle<GameObject> m_bpPanel;
    Handle<ParticleSystem> m_missionsParticle;
    Handle<ParticleSystem> m_levelUpParticle;
    Handle<Image> m_recordingLed;
    Handle<Label> m_recLabel;
    // Seconds between two flips of the recording label.
    float m_recordingBlingDuration = 0.2f;
    float m_recordingBlinkTimer = 0;
    // Starts on, so without a ResetRecording the first flip turns the label off.
    bool m_recordingState = true;
    Handle<Label> m_liveEventScoreLabel;
    Handle<Label> m_liveEventActiveLabel;
    // Stays null without game logic or without a session. The blink routine reads it unchecked,
    // which holds because only the session's own change starts that routine.
    Ref<Tarvo::LiveEventSession> m_liveEventSession;
    Handle<Image> m_bpIcon;
    Handle<Label> m_bpCounter;
    Handle<GameObject> m_powerUpTemplate;

    REGISTERED(UIHud, Component);
};
