/*
 * Animates a bar from the good actions done before the run up to the current total. OnEnable
 * fetches the manager and the starting count, so it must have run before Play or ShowFinal. Play
 * slides the panel in and lets Count raise the counter step by step, while ShowFinal jumps to the
 * end; UpdateUI draws the bar for both.
 */
#include "liveops/jam/DAZResultsPanel.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"

REGISTER(DAZResultsPanel) {
    FIELD(m_amount);
    FIELD(m_fillRect);
}

namespace {

constexpr float kSlideInY = -194;
constexpr float kSlideSeconds = 1;
constexpr float kCountStepSeconds = 0.1f;
constexpr float kFinalDelaySeconds = 0.05f;

}  // namespace

void DAZResultsPanel::OnEnable() {
    if (std::exchange(m_shown, true)) return;
    m_dazManager = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
    if (!m_dazManager) return;
    // With 7 done in total and 3 of them in this run, the bar starts at 4.
    m_initialGoodActionsDone = m_dazManager->GoodActionsDone - m_dazManager->GoodActionsDoneCurrentRun;
    UpdateUI();
}

void DAZResultsPanel::UpdateUI() {
    if (!m_dazManager) return;
    // Must come before the resize below, which overwrites the full width. With a full width of
    // 300, 4 of 10 actions give 120; a goal of 0 gives an empty bar instead of a division by zero.
    if (m_barTotalWidth < 0 && m_fillRect) m_barTotalWidth = m_fillRect->SizeDelta().x;
    if (m_fillRect) {
        const int toDo = m_dazManager->GoodActionsToDo;
        const float width = toDo != 0 ? m_barTotalWidth * static_cast<float>(m_initialGoodActionsDone) / toDo : 0;
        m_fillRect->SetSizeDelta({width, m_fillRect->SizeDelta().y});
    }
    if (m_amount) m_amount->SetText(Concat(m_dazManager->GoodActionsDone, "/", m_dazManager->GoodActionsToDo));
}

void DAZResultsPanel::Play(Action<> onDone) {
    m_callback = std::move(onDone);
    const Handle<RectTransform> rect = RectTransform::Require(*this);
    Tweens::AnchoredMove(rect, {rect->AnchoredPosition().x, kSlideInY}, kSlideSeconds, TweenAxes::Y)
        ->OnComplete({this, [this] { StartRoutine(Count()); }});
}

Routine DAZResultsPanel::Count() {
    while (m_dazManager && m_initialGoodActionsDone < m_dazManager->GoodActionsDone) {
        co_await Seconds(kCountStepSeconds);
        ++m_initialGoodActionsDone;
        UpdateUI();
    }
    // Reached even without a manager or new actions, so a caller that waits for the callback can
    // still go on.
    if (m_callback) m_callback();
}

void DAZResultsPanel::ShowFinal() {
    if (!m_dazManager) return;
    m_initialGoodActionsDone = m_dazManager->GoodActionsDone;
    StartRoutine(UpdateUILater());
}

Routine DAZResultsPanel::UpdateUILater() {
    co_await Seconds(kFinalDelaySeconds);
    UpdateUI();
}
