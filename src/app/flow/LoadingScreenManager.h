#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "ui/tweening/TweenConfigurations.h"

namespace engine {
class Label;
class RectTransform;
class Slider;
class Tween;
}  // namespace engine

/// The screen that is up while a run loads: the player's records, a progress bar and one tip at a time. It runs on
/// real time, since the game is paused behind it.
class LoadingScreenManager : public Component {
public:
    static Handle<LoadingScreenManager> Instance() { return s_instance; }

    /// A text that ends in three dots, with none of them, one, two and all.
    static std::array<std::string, 4> FramesOf(std::string_view text);

    Task<> ShowAsync();
    /// `info` is seen in debug builds only.
    void SetLoadingInfo(const std::string& info, float fillAmount);
    void OnLoadingComplete();
    bool PlayerIsReady() const { return m_playerIsReady; }
    Task<> HideAsync();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Handle<RectTransform> Background;
    Handle<GameObject> Content;
    Handle<Label> m_highScoreValue;
    Handle<Label> m_survivalValue;
    std::vector<Handle<GameObject>> m_tips;
    std::vector<Handle<GameObject>> m_dazTips;
    std::vector<Handle<GameObject>> m_4RovizTips;
    Handle<Slider> m_loadingBar;
    Handle<Label> m_loadingLabel;
    Handle<Label> m_debugLabel;
    Handle<GameObject> m_BPTip;
    float m_tipCycleTime = 3;
    Tarvo::NoValueTweenConfiguration ScaleInBackgroundTweenConfiguration;
    Tarvo::NoValueTweenConfiguration FadeInBackgroundTweenConfiguration;
    Tarvo::NoValueTweenConfiguration FadeInContentTweenConfiguration;
    Tarvo::NoValueTweenConfiguration FadeOutContentTweenConfiguration;
    Tarvo::NoValueTweenConfiguration FadeOutBackgroundTweenConfiguration;
    std::array<std::string, 4> m_loadingText;
    size_t m_loadingIndex = 0;

    static inline Handle<LoadingScreenManager> s_instance;

private:
    void CollectUsableTips();
    void ShowRecords();
    void ChooseTip(bool first);
    bool TryShowBattlePassTip();
    void DrawTipFrom(const std::vector<Handle<GameObject>>& tips);
    void ShowTip(const std::vector<Handle<GameObject>>& tips, int index);
    Ref<Tween> MoveBar(float fillAmount, float seconds);

    std::vector<Handle<GameObject>> m_finalTips;
    int m_currentTipIndex = 0;
    float m_currentTipCycle = 0;
    float m_loadingTextChange = 0.1f;
    float m_loadingTextTime = 0;
    bool m_playerIsReady = false;
    Ref<Tween> m_barTween;

    REGISTERED(LoadingScreenManager, Component);
};
