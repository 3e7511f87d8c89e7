/*
 * Runs the credits roll, fills in the player's statistics and turns the loading spinner. The
 * credits set their text first and then measure it, after which Update cycles through waiting,
 * speeding up, rolling and rewinding, with m_startTimer and m_scrollReachedEnd telling the phases
 * apart. Touches reported by InputManager flip mCanScroll, which freezes the movement and the
 * timer alike. The statistics are written once at start, while the spinner works frame by frame.
 */
#include "frontend/mainmenu/Menu_Credits.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "run/input/InputManager.h"
#include "run/state/GameStats.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr float kEndOfScroll = 0.01f;
constexpr float kSpeedGainPerFrame = 3;
constexpr float kSpinnerStep = -7.5f;  // degrees

// Hours appear from sixty minutes on: 3599 seconds give "59:59", and 3600 give "01:00:00".
std::string DurationText(int64_t seconds) {
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return Format("{0:00}:{1:00}", minutes, seconds % 60);
    return Format("{0:00}:{1:00}:{2:00}", minutes / 60, minutes % 60, seconds % 60);
}

}  // namespace

REGISTER(Menu_Credits) {
    FIELD(m_speed);
    FIELD(m_startDelay);
}

void Menu_Credits::Start() {
    GetComponent<Label>()->SetText(Localization::instance()->Get("FE_CREDITS_ROLL"));
    StartTarvo();
}

void Menu_Credits::StartTarvo() {
    m_rect = RectTransform::Require(*this);
    // The new text changes the height, so the layout is settled before the origin for later
    // rewinds is read.
    Layout::RebuildNow(m_rect);
    m_origin = m_rect->AnchoredPosition();
    m_viewPortTransform = RectTransform::Require(*m_rect->Parent());
    m_scrollRect = GetComponentInParent<ScrollView>();
    InputManager::Instance()->OnStartTouchEvent += {this, &Menu_Credits::OnTouchStart};
    InputManager::Instance()->OnEndTouchEvent += {this, &Menu_Credits::OnTouchEnd};
}

void Menu_Credits::OnDestroy() {
    // The input manager may already be gone at shutdown.
    if (const Handle<InputManager> input = InputManager::Instance()) {
        input->OnStartTouchEvent.RemoveAll(this);
        input->OnEndTouchEvent.RemoveAll(this);
    }
}

void Menu_Credits::OnTouchStart(Vector2 position, float /*time*/) {
    if (m_rect->ContainsScreenPoint(position, GUIRoot::Instance()->m_uiCamera)) mCanScroll = false;
}

void Menu_Credits::Update() {
    if (!mCanScroll) return;
    m_rect->SetAnchoredPosition(m_rect->AnchoredPosition() + Vector2(0, m_currentSpeed * Time::Delta()));
    // The flag lets this run once per pass. Without it the timer would return to zero each frame
    // at the end, and the rewind would not come.
    if (!m_scrollReachedEnd && m_scrollRect->VerticalNormalizedPosition() <= kEndOfScroll) {
        m_scrollReachedEnd = true;
        m_currentSpeed = m_startTimer = 0;
    }
    if (const float lowest = -m_viewPortTransform->Height(); m_rect->AnchoredPosition().y < lowest) {
        m_rect->SetAnchoredPosition({m_rect->AnchoredPosition().x, lowest});
        m_scrollRect->StopMovement();
    }

    // With a delay of 1 the text rests a second at the end, rewinds, and rests another second
    // before it moves. It then gains 3 per frame up to m_speed: 3, 6, 9 and so on to 18, then 20.
    if (m_startTimer < m_startDelay) {
        m_startTimer += Time::Delta();
    } else if (std::exchange(m_scrollReachedEnd, false)) {
        m_rect->SetAnchoredPosition(m_origin);
        m_startTimer = 0;
    } else {
        m_currentSpeed = std::min(m_currentSpeed + kSpeedGainPerFrame, m_speed);
    }
}

REGISTER(Menu_InfoStats) {}

void Menu_InfoStats::Start() {
    using enum GameStats::StatsType;
    int filled = 0;
    for (const Handle<Label>& label : GetComponentsInChildren<Label>()) {
        // The count of labels filled so far doubles as the statistic's number, so the labels'
        // order must match the enum's.
        const GameStats::StatsType stat{filled};
        if (label->Name() != "Amount" || stat == eMaxStats) continue;
        const int64_t amount = Rozu::_Instance->_GameStats->GetStat(stat);
        const bool isTime = stat == bestSurvivalTime || stat == totalTime;
        const bool isDistance = stat == longestSwim || stat == highestJump || stat == totalSwam;
        const std::string unit = isDistance ? Localization::instance()->Get("GAME_UNIT_DISTANCE") : "";
        label->SetText(isTime ? DurationText(amount) : MainMenuHelpers::AmountText(amount) + unit);
        ++filled;
    }
}

REGISTER(Menu_LoadingSpinner) { FIELD(axis); }

// The step ignores frame time: 48 frames make a full turn at any frame rate.
void Menu_LoadingSpinner::Update() { GetTransform()->Rotate(axis, kSpinnerStep); }
