/*
 * Draws the jam's progress during a run and animates its changes. Awake keeps the bar only when a
 * jam is being played, and Start measures it, places the markers and fills in the first values.
 * After that the public update methods read the manager's current counters, so a caller has to
 * change the manager before calling them. A flying seed refreshes the seed and action counters
 * when it lands. Update itself watches only the tide.
 */
#include "liveops/jam/HUD_DAZ_FillBar.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZGoal.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(HUD_DAZ_FillBar) {
    FIELD(m_goalPrefab);
    FIELD(m_fill);
    FIELD(m_tokensAmountPanel);
    FIELD(m_tokensAmountLabel);
    FIELD(m_goodActionsPanel);
    FIELD(m_goodActionLabel);
    FIELD(m_tideUp);
    FIELD(m_tideDown);
    FIELD(m_seedParticleLabel);
    FIELD(m_seedParticle);
    FIELD(m_recycleTransform);
    FIELD(m_recycleFX);
    FIELD(m_rewardView);
}

void HUD_DAZ_FillBar::Awake() {
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    m_dazManager = events->IsPlayingGameEvent ? events->GameEventManager.As<DAZManager>() : nullptr;
    if (m_dazManager) {
        Instance = this;
        return;
    }
    Destroy(m_tokensAmountPanel);
    Destroy(m_goodActionsPanel);
    Destroy(GetGameObject());
}

void HUD_DAZ_FillBar::Start() {
    if (!m_dazManager) return;
    KeepTheRunsTextsClear();
    // A finished jam returns before the marker list is sized, so the list stays empty and
    // SetSeedGiven and PlaySeedParticle do nothing.
    if (m_dazManager->TotalGarbageCollected >= m_dazManager->TotalGarbageToCollect) {
        m_goodActionsPanel->SetActive(false);
        m_tokensAmountPanel->SetActive(false);
        m_fill->GetTransform()->Parent()->GetGameObject()->SetActive(false);
        return;
    }
    // Read before UpdateGarbage resizes the fill, since later widths are shares of this one.
    m_maxWidth = m_fill->Width();
    // The max keeps a negative count from turning into a huge unsigned size. In the ocean variant
    // the entries stay null, so the methods that take an index check for that too.
    m_goalTransfroms.assign(std::max(m_dazManager->GarbageSegmentsGoal, 0), nullptr);
    if (m_dazManager->mIs4Roviz) {
        m_goodActionsPanel->SetActive(false);
        m_tokensAmountPanel->SetActive(false);
        // Loads the tile and clears m_loadReward. The call made by UpdateGarbage further down then
        // compares against this reward.
        UpdateReward();
    } else {
        PlaceGoals();
        m_rewardView->GetGameObject()->SetActive(false);
    }
    // Set before UpdateTokens, so seeds that the player already owns do not trigger the punch.
    m_tokensAmount = m_dazManager->CurrentTokensAmount;
    // The template may go only after PlaceGoals has copied it.
    DestroyImmediate(m_goalPrefab);
    UpdateGarbage();
    UpdateTokens();
    UpdateGoodActionsDone();
    m_tideUp->SetActive(!m_dazManager->mIs4Roviz && m_dazManager->HasToUpdateWaterHeight());
    m_tideDown->SetActive(false);
}

void HUD_DAZ_FillBar::KeepTheRunsTextsClear() {
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    if (!messages) return;
    // The bar lies where a gold rush's banner and the multiplier would otherwise stand.
    messages->KeepClearOf(RectTransform::Require(*m_fill->GetTransform()->Parent()));
    for (const Handle<GameObject>& panel : {m_tokensAmountPanel, m_goodActionsPanel, m_rewardView->GetGameObject()})
        messages->KeepClearOf(RectTransform::Require(*panel));
}

void HUD_DAZ_FillBar::PlaceGoals() {
    const int segments = static_cast<int>(m_goalTransfroms.size());
    for (int index = 0; index < segments; ++index)
        m_goalTransfroms[index] = HUD_DAZGoal::PlaceAlong(m_goalPrefab, index, segments, m_maxWidth)->GetTransform();
}

void HUD_DAZ_FillBar::Update() {
    if (!m_dazManager || !m_dazManager->HasToUpdateWaterHeight() || GameLogic::WaterUp == m_waterUp) return;
    // Stored before the blink starts, so one turn of the tide starts one blink. As m_waterUp
    // begins false, a run whose water is already rising blinks at its first Update.
    m_waterUp = GameLogic::WaterUp;
    StartRoutine(BlinkTide(m_waterUp ? m_tideUp : m_tideDown, kTideBlinks));
}

void HUD_DAZ_FillBar::UpdateGarbage() {
    if (!m_dazManager) return;
    if (!m_dazManager->mIs4Roviz) {
        m_fill->SetSize(kHorizontal, m_maxWidth * m_dazManager->GetBarProgress());
        return;
    }
    m_fill->SetSize(kHorizontal, m_maxWidth * m_dazManager->GetPartialProgressBar());
    UpdateReward();
}

void HUD_DAZ_FillBar::UpdateReward() {
    if (!m_dazManager) return;
    // The first call sets up the tile at once, without the highlight and its wait.
    if (std::exchange(m_loadReward, false)) {
        m_currentReward = m_dazManager->GetNextReward();
        if (m_currentReward) m_rewardView->Setup(m_currentReward, 0, false, false);
        return;
    }
    const Ref<BattlePassEvent::Reward> next = m_dazManager->GetNextReward();
    if (!next) {
        m_rewardView->EnableTweens(true);
        StartRoutine(HideWhenAllCollected());
        return;
    }
    // Repeated garbage updates end here while the reward is the same, so they do not restart the
    // highlight. A new reward is stored before the two second wait, so further calls during it end
    // here as well.
    if (next == m_currentReward) return;
    m_rewardView->EnableTweens(true);
    m_currentReward = next;
    StartRoutine(ShowNextReward());
}

Routine HUD_DAZ_FillBar::HideWhenAllCollected() {
    co_await Seconds(kRewardHighlightSeconds);
    // Having no next reward is not enough to hide the bar; the total must also be reached when the
    // wait is over.
    if (m_dazManager->TotalGarbageCollected >= m_dazManager->TotalGarbageToCollect) GetGameObject()->SetActive(false);
}

Routine HUD_DAZ_FillBar::ShowNextReward() {
    co_await Seconds(kRewardHighlightSeconds);
    m_rewardView->EnableTweens(false);
    // Read after the wait, so if the reward changed again meanwhile, the tile shows the latest
    // one.
    if (m_currentReward) m_rewardView->Setup(m_currentReward, 0, false, false);
}

void HUD_DAZ_FillBar::UpdateTokens() {
    if (!m_dazManager) return;
    const int tokens = m_dazManager->CurrentTokensAmount;
    m_tokensAmountLabel->SetText(ToText(tokens, "N0", Localization::instance()->CurrentCultureInfo()));
    // Only a count above that of the last punch animates: after 5, a drop to 3 and a rise to 4
    // change the text alone.
    if (tokens <= m_tokensAmount) return;
    Tweens::Scale(m_tokensAmountPanel->GetTransform(), kTokensPunchScale, kPunchSeconds)->SetLoops(2, LoopType::Yoyo);
    m_tokensAmount = tokens;
}

void HUD_DAZ_FillBar::UpdateGoodActionsDone() {
    if (!m_dazManager) return;
    m_goodActionLabel->SetText(Concat(m_dazManager->GoodActionsDone, "/", m_dazManager->GoodActionsToDo));
}

void HUD_DAZ_FillBar::SetSeedGiven(int index) {
    if (index < 0 || index >= static_cast<int>(m_goalTransfroms.size()) || !m_goalTransfroms[index]) return;
    if (const Handle<HUD_DAZGoal> marker = m_goalTransfroms[index]->GetGameObject()->GetComponent<HUD_DAZGoal>())
        marker->SetGivenDAZ();
}

void HUD_DAZ_FillBar::PlaySeedParticle(int amount, int index) {
    if (index < 0 || index >= static_cast<int>(m_goalTransfroms.size()) || !m_goalTransfroms[index]) return;
    MoverParticle(amount, m_goalTransfroms[index]->Position(), m_tokensAmountLabel->GetTransform()->Position(), {});
}

void HUD_DAZ_FillBar::PlantTree(Vector3 to, Action<> callback) {
    MoverParticle(1, m_tokensAmountLabel->GetTransform()->Position(), to, std::move(callback));
}

void HUD_DAZ_FillBar::MoverParticle(int amount, Vector3 from, Vector3 to, Action<> callback) {
    m_seedParticleLabel->SetText(ToText(amount));
    const Handle<Transform> seed = m_seedParticle->GetTransform();
    // Placed before it is activated, so a hidden seed does not show up where its last flight
    // ended.
    seed->SetPosition(from);
    Tweens::Move(seed, to, kSeedFlightSeconds)->SetEase(Ease::OutQuad)->OnComplete({this, [this, callback] {
                                                                                        OnSeedLanded(callback);
                                                                                    }});
    m_seedParticle->SetActive(true);
}

void HUD_DAZ_FillBar::OnSeedLanded(Action<> callback) {
    UpdateTokens();
    UpdateGoodActionsDone();
    m_seedParticle->SetActive(false);
    // The callback runs last, so a new flight that it starts is not hidden by the line above.
    if (callback) callback();
}

Routine HUD_DAZ_FillBar::BlinkTide(Handle<GameObject> indicator, int blinkCount) {
    // Four blinks of half a second on and half a second off take four seconds, and the indicator
    // ends switched off.
    while (m_blinks < blinkCount) {
        indicator->SetActive(true);
        co_await Seconds(kBlinkSeconds);
        indicator->SetActive(false);
        co_await Seconds(kBlinkSeconds);
        ++m_blinks;
    }
    m_blinks = 0;
}

void HUD_DAZ_FillBar::TokensStartBlink(Color color, int blinkCount) {
    if (m_blinks != 0) return;
    StartRoutine(BlinkTokens(color, blinkCount));
}

Routine HUD_DAZ_FillBar::BlinkTokens(Color color, int blinkCount) {
    while (m_blinks < blinkCount) {
        m_tokensAmountLabel->SetColor(color);
        co_await Seconds(kBlinkSeconds);
        // The label ends up white, whatever colour it had before the blink.
        m_tokensAmountLabel->SetColor(Color(1, 1, 1, 1));
        co_await Seconds(kBlinkSeconds);
        ++m_blinks;
    }
    m_blinks = 0;
}

void HUD_DAZ_FillBar::StartBlinkRecycle() {
    if (mRecycleBlinks != 0) return;
    // The x target is negative, so an icon mirrored by a negative x scale stays mirrored while it
    // grows. Eight loops of 0.1 seconds last 0.8 seconds, as long as the four flashes of
    // BlinkRecycle, and the even number of loops ends at the starting scale.
    Tweens::Scale(m_recycleTransform, Vector3(-kRecycleScale, kRecycleScale, kRecycleScale), kRecycleSeconds)
        ->SetLoops(kRecycleLoops, LoopType::Yoyo);
    StartRoutine(BlinkRecycle());
}

Routine HUD_DAZ_FillBar::BlinkRecycle() {
    for (int flash = 0; flash < kRecycleFlashes; ++flash) {
        m_recycleFX->SetBrightness(1);
        co_await Seconds(kRecycleSeconds);
        m_recycleFX->SetBrightness(0);
        co_await Seconds(kRecycleSeconds);
        ++mRecycleBlinks;
    }
    mRecycleBlinks = 0;
}
