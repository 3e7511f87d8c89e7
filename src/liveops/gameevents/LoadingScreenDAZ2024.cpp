/*
 * Fills the loading label once, then swaps a random tip for the event's current phase every few
 * seconds for as long as the screen lives.
 */
#include "liveops/gameevents/LoadingScreenDAZ2024.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"

REGISTER(LoadingScreenDAZ2024) { FIELD(m_desc); }

void LoadingScreenDAZ2024::Awake() {
    s_instance = this;
    m_debugLabel->GetGameObject()->SetActive(Debug::isDebugBuild());
    m_loadingText = FramesOf(Localization::instance()->Get("LOADING_LOADING"));
    m_loadingLabel->SetText(m_loadingText[m_loadingIndex]);
}

void LoadingScreenDAZ2024::Start() {
    gameEventManager = GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    // ChangeMessage uses the event without checking it, so the routine must not start when the
    // current event is of another type.
    if (!gameEventManager) {
        ZQ::LiveEvents.Error(Format("Game event is not of type {0}", "GameEventManager2024"));
        return;
    }
    StartRoutine(ChangeMessage());
}

Routine LoadingScreenDAZ2024::ChangeMessage() {
    while (true) {
        // The table has four rows, so the phase is held to 0 to 3: phase 5 shows the tips of row
        // 3. It is read anew for each tip.
        const size_t phase = static_cast<size_t>(std::clamp(gameEventManager->mCurrentPhase, 0, 3));
        const size_t index = static_cast<size_t>(Random::Range(0, kTipsPerPhase));
        m_desc->SetText(Localization::instance()->Get(mTips[phase][index]));
        co_await RealSeconds(kTipSeconds);
    }
}
