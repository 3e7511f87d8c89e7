#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/IMessageListener.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class Sprite;
class TweenAnimation;
}  // namespace engine
class GameEventsManager2023;
class UIColorFX;

/// The HUD's bar of a scripted yearly event in its runs: the fill of the event's progress beside the picture of the
/// current target, which gives way to a mission box when the story announces a mission, and a recycle icon that blinks
/// when collected coins reach the counter. It follows the event through the game-trigger bus.
class HUD_DAZ2023_FillBar : public Component, public IMessageListener {
public:
    static constexpr float kMissionPulseScale = 1.1f;
    static constexpr float kMissionPulseSeconds = 0.2f;
    static constexpr int kMissionPulseLoops = 16;  // eight pulses
    static constexpr int kRecycleBlinks = 4;
    static constexpr float kRecycleBlinkSeconds = 0.1f;

    /// The bar of the current run; nothing once it is gone.
    static Handle<HUD_DAZ2023_FillBar> Instance() { return ms_instance; }

    void ShowMission(const std::string& text);
    Ref<Sprite> GetCurrentSprite() const;
    void StartBlinkRecycle();
    void OnRecycleTweenComplete();
    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override;

    Ref<Sprite> m_homeIcon;  // where the rescued are brought

private:
    void Start() override;
    void OnDestroy() override;
    void UpdateFillBar();
    void ShowProgressBar();
    Routine BlinkRecycle();

    Handle<GameObject> m_barBox;
    Handle<RectTransform> m_fill;
    float m_maxWidth = 0;
    Handle<UIColorFX> m_recycleFX;
    Handle<TweenAnimation> m_recycleTween;
    Handle<Image> m_icon;
    std::vector<Ref<Sprite>> m_targetSprites;  // one a segment
    Handle<GameObject> m_missionBox;
    Handle<Label> m_missionText;
    Handle<Image> m_missionImage;
    Handle<ParticleSystem> m_messageParticle;
    Ref<GameEventsManager2023> m_gameEvent;
    int mRecycleBlinks = 0;

    static inline Handle<HUD_DAZ2023_FillBar> ms_instance;

    REGISTERED(HUD_DAZ2023_FillBar, Component);
};
