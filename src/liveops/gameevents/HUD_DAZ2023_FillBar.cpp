/*
 * Shows either the event's progress or a mission text, switching between the two as messages
 * arrive from the trigger bus. Start joins the bus and OnDestroy leaves it; in between,
 * OnBroadcastMessage turns each message into ShowProgressBar or ShowMission. The bar destroys its
 * own object when the story is over or the last segment is reached. The recycle blink runs beside
 * this as a routine of its own and does not touch the boxes.
 */
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(HUD_DAZ2023_FillBar) {
    FIELD(m_barBox);
    FIELD(m_fill);
    FIELD(m_recycleFX);
    FIELD(m_recycleTween);
    FIELD(m_icon);
    FIELD(m_targetSprites);
    FIELD(m_missionBox);
    FIELD(m_missionText);
    FIELD(m_missionImage);
    FIELD(m_messageParticle);
    OPTIONAL_FIELD(m_homeIcon);
    MESSAGE(OnRecycleTweenComplete);
}

void HUD_DAZ2023_FillBar::Start() {
    ms_instance = this;
    GameTriggersManager::Instance()->AddListener(GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI, this);
    GameTriggersManager::Instance()->AddListener(GameTriggersManager::EVENT_SHOWMISSION_TEXT, this);
    // With no current trigger and the story not ended, the sku is an empty optional, which does
    // not equal the end id, so the bar stays.
    if (GameTriggersManager::Instance()->GetCurrentGameTriggerSku() == GameTriggersManager::ID_END_OF_TRIGGERS) {
        Destroy(GetGameObject());
        return;
    }
    // The full width has to be read before the first UpdateFillBar, which shrinks the fill; later
    // widths are all worked out from this one.
    m_maxWidth = m_fill->Width();
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    UpdateFillBar();
}

void HUD_DAZ2023_FillBar::OnDestroy() {
    GameTriggersManager::Instance()->RemoveListener(GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI, this);
    GameTriggersManager::Instance()->RemoveListener(GameTriggersManager::EVENT_SHOWMISSION_TEXT, this);
}

void HUD_DAZ2023_FillBar::OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) {
    if (eventName == GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI) {
        ShowProgressBar();
    } else if (eventName == GameTriggersManager::EVENT_SHOWMISSION_TEXT && data.size() >= 2) {
        const Ref<Localization> texts = Localization::instance();
        // Both arguments are text keys. The second is translated first and handed to the first as
        // its argument; a message with fewer than two is ignored.
        ShowMission(texts->Get(data[0].As<std::string>(), texts->Get(data[1].As<std::string>())));
    }
}

Ref<Sprite> HUD_DAZ2023_FillBar::GetCurrentSprite() const {
    const int segment = m_gameEvent ? m_gameEvent->mSegmentIndex : 0;
    // Without an event, segment 0 is used. A segment outside the list gives no sprite: with four
    // sprites, segment 4 yields null.
    return segment >= 0 && static_cast<size_t>(segment) < m_targetSprites.size() ? m_targetSprites[segment] : nullptr;
}

void HUD_DAZ2023_FillBar::UpdateFillBar() {
    // The width is a share of the full one: at 200 wide and a progress of 0.25 the fill is 50.
    m_fill->SetSize(kHorizontal, m_maxWidth * GameEventsManagersController::Instance()->GetBarProgress());
    m_icon->SetSprite(GetCurrentSprite());
}

void HUD_DAZ2023_FillBar::ShowProgressBar() {
    if (m_gameEvent && m_gameEvent->mSegmentIndex == m_gameEvent->EventPointsSegmentsGoal) {
        Destroy(GetGameObject());
        return;
    }
    m_barBox->SetActive(true);
    m_missionBox->SetActive(false);
    UpdateFillBar();
}

void HUD_DAZ2023_FillBar::ShowMission(const std::string& text) {
    m_barBox->SetActive(false);
    m_missionBox->SetActive(true);
    m_missionImage->SetSprite(GetCurrentSprite());
    m_missionText->SetText(text);
    // Sixteen loops of 0.2 seconds last 3.2 seconds. The number must stay even, or the yoyo would
    // end with the box enlarged.
    Tweens::Scale(m_missionBox->GetComponent<Transform>(), kMissionPulseScale, kMissionPulseSeconds)
        ->SetEase(Ease::Linear)
        ->SetLoops(kMissionPulseLoops, LoopType::Yoyo);
    m_messageParticle->Play();
}

void HUD_DAZ2023_FillBar::StartBlinkRecycle() {
    if (mRecycleBlinks != 0) return;
    if (m_recycleTween && !m_recycleTween->IsPlaying()) m_recycleTween->Play();
    StartRoutine(BlinkRecycle());
}

Routine HUD_DAZ2023_FillBar::BlinkRecycle() {
    for (int blink = 0; blink < kRecycleBlinks; ++blink) {
        m_recycleFX->SetBrightness(1);
        co_await Seconds(kRecycleBlinkSeconds);
        m_recycleFX->SetBrightness(0);
        co_await Seconds(kRecycleBlinkSeconds);
        ++mRecycleBlinks;
    }
    // Four blinks of 0.1 seconds bright and 0.1 dark take about 0.8 seconds; going back to 0 lets
    // StartBlinkRecycle start the next round.
    mRecycleBlinks = 0;
}

void HUD_DAZ2023_FillBar::OnRecycleTweenComplete() {
    if (m_recycleTween) m_recycleTween->Rewind();
}
