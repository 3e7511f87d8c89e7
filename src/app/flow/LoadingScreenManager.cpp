/*
 * Runs the loading screen from set-up to fade-out. Awake fills the labels and picks the first tip,
 * and Update then changes the tip and the loading dots on two separate timers. ShowAsync brings
 * the layers in, SetLoadingInfo moves the bar as work goes on, OnLoadingComplete merely raises the
 * flag that PlayerIsReady gives, and HideAsync fills the bar and fades the layers out. Tips are
 * drawn from one of three lists, which share m_currentTipIndex.
 */
#include "app/flow/LoadingScreenManager.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "run/state/GameStats.h"
#include "ui/tweening/TweenExtensions.h"
#include "ui/widgets/TipDisabler.h"

using namespace Tarvo::TweenExtensions;
using Tarvo::ObjectTweenExtensions::DOFade;

namespace {

constexpr float kStepFillSeconds = 1.5f;
// Shorter than a step, since the task from HideAsync lasts through this fill and both fades.
constexpr float kLastFillSeconds = 0.5f;
constexpr float kBackgroundStartScale = 1.2f;

}  // namespace

REGISTER(LoadingScreenManager) {
    FIELD(Background);
    FIELD(Content);
    FIELD(m_highScoreValue);
    FIELD(m_survivalValue);
    FIELD(m_tips);
    FIELD(m_dazTips);
    FIELD(m_4RovizTips);
    FIELD(m_loadingBar);
    FIELD(m_loadingLabel);
    FIELD(m_debugLabel);
    OPTIONAL_FIELD(m_BPTip);
    FIELD(m_tipCycleTime);
    FIELD(m_loadingTextChange);
    FIELD(ScaleInBackgroundTweenConfiguration);
    FIELD(FadeInBackgroundTweenConfiguration);
    FIELD(FadeInContentTweenConfiguration);
    FIELD(FadeOutContentTweenConfiguration);
    FIELD(FadeOutBackgroundTweenConfiguration);
}

void LoadingScreenManager::Awake() {
    s_instance = this;
    m_loadingBar->SetValue(0);
    // Must come before ChooseTip, which draws from the list that this fills.
    CollectUsableTips();
    ChooseTip(/*first=*/true);
    ShowRecords();
    m_debugLabel->GetGameObject()->SetActive(Debug::isDebugBuild());
    m_loadingText = FramesOf(Localization::instance()->Get("LOADING_LOADING"));
    m_loadingLabel->SetText(m_loadingText.front());
}

void LoadingScreenManager::OnDestroy() {
    // Another screen may have taken the instance since, and must keep it.
    if (s_instance == this) s_instance = nullptr;
    StopAllRoutines();
}

void LoadingScreenManager::Update() {
    m_currentTipCycle += Time::UnscaledDelta();
    if (m_currentTipCycle >= m_tipCycleTime) {
        // Starting again from zero drops the excess, so one long frame changes the tip once: 7
        // seconds against a cycle of 3 do not bring two changes.
        m_currentTipCycle = 0;
        ChooseTip(/*first=*/false);
    }
    m_loadingTextTime += Time::UnscaledDelta();
    if (m_loadingTextTime >= m_loadingTextChange) {
        m_loadingTextTime = 0;
        m_loadingIndex = (m_loadingIndex + 1) % m_loadingText.size();
        m_loadingLabel->SetText(m_loadingText[m_loadingIndex]);
    }
}

void LoadingScreenManager::ShowRecords() {
    const GameStats& stats = *Rozu::_Instance->_GameStats;
    const Culture& culture = Localization::instance()->CurrentCultureInfo();
    m_highScoreValue->SetText(Format(culture, "{0:N0}", stats.GetStat(GameStats::StatsType::highestScore)));
    m_survivalValue->SetText(
        Tarvo::TarvoUtilities::FormatSeconds(stats.GetStat(GameStats::StatsType::bestSurvivalTime)));
}

// The length starts four short and grows by one before each cut. "LOADING..." has 10 characters,
// so the cuts are 7, 8, 9 and 10 long. A text of two characters would give -1, 0, 1 and 2, and the
// floor at zero turns the first into an empty frame.
std::array<std::string, 4> LoadingScreenManager::FramesOf(std::string_view text) {
    std::array<std::string, 4> frames;
    int length = Text::Length(text) - static_cast<int>(frames.size());
    for (std::string& frame : frames) frame = Text::Left(text, std::max(++length, 0));
    return frames;
}

void LoadingScreenManager::CollectUsableTips() {
    for (const Handle<GameObject>& tip : m_tips) {
        tip->SetActive(false);
        // A tip without this component is usable as it is.
        const Handle<TipDisabler> disabler = tip->GetComponent<TipDisabler>();
        if (!disabler || !disabler->ShouldDisableTip()) m_finalTips.push_back(tip);
    }
}

void LoadingScreenManager::ChooseTip(bool first) {
    if (const Ref<DAZManager> jam = DAZManager::BeingPlayed()) {
        // A jam's tips take precedence, even over the battle pass tip on the first draw.
        DrawTipFrom(jam->mIs4Roviz ? m_4RovizTips : m_dazTips);
    } else if (!first || !TryShowBattlePassTip()) {
        DrawTipFrom(m_finalTips);
    }
}

// Looks among the usable tips, so a battle pass tip that is unset or was ruled out by its
// TipDisabler is not found. When it returns false, nothing has changed and the caller draws at
// random.
bool LoadingScreenManager::TryShowBattlePassTip() {
    const auto tip = std::ranges::find(m_finalTips, m_BPTip);
    if (!BattlePassManager::Instance()->IsActive() || tip == m_finalTips.end()) return false;
    ShowTip(m_finalTips, static_cast<int>(tip - m_finalTips.begin()));
    return true;
}

void LoadingScreenManager::DrawTipFrom(const std::vector<Handle<GameObject>>& tips) {
    if (tips.empty()) return;
    const int count = static_cast<int>(tips.size());
    int index = 0;
    // A lone tip skips the loop, which would not end once index 0 is the current one. With three
    // tips and 1 current, it draws until it gets 0 or 2.
    if (count > 1) {
        do {
            index = Random::Range(0, count);
        } while (index == m_currentTipIndex);
    }
    ShowTip(tips, index);
}

void LoadingScreenManager::ShowTip(const std::vector<Handle<GameObject>>& tips, int index) {
    // The index may come from a longer list: 5 has no place in a list of three, so nothing is
    // hidden there. Hiding comes before showing, so that a lone tip chosen again ends up active.
    if (m_currentTipIndex < std::ssize(tips)) tips[m_currentTipIndex]->SetActive(false);
    m_currentTipIndex = index;
    tips[index]->SetActive(true);
}

void LoadingScreenManager::SetLoadingInfo(const std::string& info, float fillAmount) {
    m_debugLabel->SetText(info);
    m_barTween = MoveBar(fillAmount, kStepFillSeconds)->SetUnscaledTime();
}

void LoadingScreenManager::OnLoadingComplete() {
    m_debugLabel->SetText("Complete");
    m_playerIsReady = true;
}

Ref<Tween> LoadingScreenManager::MoveBar(float fillAmount, float seconds) {
    // Two tweens would otherwise pull the bar to different values. The new one sets out from where
    // the old one stopped: halted at 0.3 on its way to 0.5 and sent to 0.8, the bar goes from 0.3
    // to 0.8.
    if (m_barTween) m_barTween->Kill();
    return Tweens::Float(m_loadingBar->GetValue(), fillAmount, seconds, {m_loadingBar, &Slider::SetValue});
}

Task<> LoadingScreenManager::ShowAsync() {
    Background->SetLocalScale(Vector3(kBackgroundStartScale));
    for (const Handle<GameObject>& layer : {Background->GetGameObject(), Content}) {
        // Made transparent before being activated, so that neither layer shows at full strength
        // ahead of its fade.
        layer->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        layer->SetActive(true);
    }
    const Tarvo::NoValueTweenConfiguration& scaleIn = ScaleInBackgroundTweenConfiguration;
    const Ref<TweenSequence> sequence = Tweens::Sequence();
    sequence->Append(Configure(Tweens::Scale(Background, 1, scaleIn.Duration), scaleIn));
    // Joined, so the background fades in while it shrinks from 1.2 to 1; the content's fade is
    // appended and waits for that.
    sequence->Join(DOFade(Background->GetGameObject(), 1, FadeInBackgroundTweenConfiguration));
    sequence->Append(DOFade(Content, 1, FadeInContentTweenConfiguration));
    return AsyncWaitForCompletion(sequence->SetUnscaledTime());
}

Task<> LoadingScreenManager::HideAsync() {
    const Ref<TweenSequence> sequence = Tweens::Sequence();
    // The bar's starting value is read now, while the sequence is built, which holds because this
    // is the sequence's first step.
    sequence->Append(MoveBar(1, kLastFillSeconds));
    sequence->Append(DOFade(Content, 0, FadeOutContentTweenConfiguration));
    sequence->Append(DOFade(Background->GetGameObject(), 0, FadeOutBackgroundTweenConfiguration));
    return AsyncWaitForCompletion(sequence->SetUnscaledTime());
}
