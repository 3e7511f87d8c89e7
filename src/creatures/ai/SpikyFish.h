#pragma once

#include "creatures/ai/AIGenericFish.h"

/// Swims either slack or with its spikes up, and plays a clip to get from one to the other.
class SpikyAnimControl : public AnimControl {
public:
    void PlaySwim(float fastSwimBlend = 0) override;

protected:
    virtual bool WantsSpikes() const = 0;
    virtual void RaiseSpikes() = 0;
    virtual void LowerSpikes() = 0;

    void Update() override;

private:
    bool TryTransition();

    REGISTERED(SpikyAnimControl, AnimControl);
};

/// Spreads its spines with the attack clip, and folds them with the same clip backwards.
class LionfishAnimControl : public SpikyAnimControl {
public:
    bool spikesOut() const { return m_spikesOut; }
    void SetSpikesOut(bool out) { m_spikesOut = out; }

private:
    bool WantsSpikes() const override { return m_spikesOut; }
    void RaiseSpikes() override;
    void LowerSpikes() override;

    bool m_spikesOut = false;

    REGISTERED(LionfishAnimControl, SpikyAnimControl);
};

/// Inflates with the clip `custom0` and deflates with `custom1`.
class PufferFishAnimControl : public SpikyAnimControl {
public:
    bool puffed() const { return m_puffed; }
    void SetPuffed(bool puffed) { m_puffed = puffed; }
    bool isPuffingUp() const { return m_startedAnim0 == AnimID::custom0; }
    /// From 0, slack, to 1.
    float PuffedFactor() const;

private:
    bool WantsSpikes() const override { return m_puffed; }
    void RaiseSpikes() override;
    void LowerSpikes() override;

    bool m_puffed = false;

    REGISTERED(PufferFishAnimControl, SpikyAnimControl);
};

/// Spreads its spines at a bite that fails, and stings the shark that tried.
class AILionfish : public AIGenericFish {
public:
    void Tick() override;
    void OnFailedBite(Handle<Eater> eater, bool showNeedBiggerSharkHud) override;

    float m_spikeTime = 2;

private:
    void Awake() override;

    Handle<LionfishAnimControl> m_lionfishAnimControl;
    Handle<AudioSource> m_audioSource;
    float m_spikeTimer = 0;
    bool m_HACKFirstTime = true;

    REGISTERED(AILionfish, AIGenericFish);
};

/// Puffs up now and then, and whenever it would chase. Any shark can eat it while it is slack; while it is puffed, one
/// that is too small is pricked.
class AIPufferFish : public AIGenericFish {
public:
    void Tick() override;
    void OnFailedBite(Handle<Eater> eater, bool showNeedBiggerSharkHud) override;

    float m_extraPuffedScale = 0.3f;
    float m_autoPuffedTimeOff = 3;  // the first wait, and then the length of each puff
    float m_autoPuffedTimeOn = 2;   // the rest between two puffs

private:
    void Awake() override;
    void Start() override;
    void UpdateChase() override;
    void UpdatePuffing();
    void SetPuffed(bool puffed);

    Handle<PufferFishAnimControl> m_pufferFishAnimControl;
    Handle<AudioSource> m_audioSource;
    float m_baseScale = 1;
    float m_autoPuffWaitTimer = 0;
    bool m_doingAutoPuff = false;

    REGISTERED(AIPufferFish, AIGenericFish);
};
