/*
 * Runs the clock of a duel. createOnMenu hands over the label and the setter of the run's HUD,
 * Awake fills in the opponent, and Start notes the time from which Update counts. Each counted
 * second refreshes the clock and the countdown panel, and the last one tries to end the run.
 */
#include "regional/duel/QRVUIHud.h"

#include <cmath>

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/shell/ZQEAPI.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/Popup_Pause.h"

namespace {

constexpr int kRedSeconds = 30;
// The panel appears at 12 seconds left. 12 shows the start text, 11 leaves it standing, 10 to 2
// show the number, and 1 and 0 show the end text.
constexpr int kCoolDownShownBelow = 13;
constexpr int kCoolDownStartText = 12;  // and more
constexpr int kCoolDownKeepsText = 11;
constexpr int kCoolDownEndText = 1;  // and 0
const Color kLastSecondsColour{1, 0, 0, 1};

}  // namespace

REGISTER(QRVUIHud) {
    FIELD(m_PvpRoot);
    FIELD(m_opponent);
    FIELD(m_CoolDownObj);
    FIELD(m_TextLeftTime);
}

Handle<QRVUIHud> QRVUIHud::createOnMenu(const Handle<Label>& timeLabel, Action<float> setTime) {
    const auto source = Resources::Load<GameObject>(kTemplatePath);
    if (!source) return nullptr;
    const Handle<GameObject> hud = GUIRoot::Instance()->instantiateOnMenuLayer(source);
    const Handle<QRVUIHud> duel = hud->GetComponent<QRVUIHud>();
    duel->timeLabel = timeLabel;
    // The countdown calls this setter without a check, so it must be a real function; the label
    // may be none.
    duel->timeFormat = std::move(setTime);
    return duel;
}

void QRVUIHud::Awake() {
    m_PvpRoot->SetActive(QRV::PVPUIManager::isPVP);
    const Ref<QRV::QRVMatchVO>& match = QRV::QRVPVPManager::Instance()->currentMatchVo();
    // Without a match the opponent's card keeps what its template shows.
    if (!QRV::PVPUIManager::isPVP || !match) return;
    const Ref<QRV::QRVPlayerVO>& opponent = match->opponent();
    m_opponent->set(opponent->UserName, opponent->UserIcon());
}

void QRVUIHud::Start() { secondsGameStart = Time::RealSinceStartup(); }

void QRVUIHud::Update() {
    const float elapsed = std::nearbyint(Time::RealSinceStartup() - secondsGameStart);  // halves to even
    // Rounding makes the first second count just after 0.5 seconds, not at 1.
    if (elapsed - static_cast<float>(secondsRounded) < 1) return;
    // One second is counted per frame at most, so after a long stall the clock catches up over
    // several frames instead of skipping texts. The cap keeps the time left from going below 0.
    secondsRounded = std::min(secondsRounded + 1, QRV::QRVPVPManager::secondsInGame);
    updateCountdownTimeLabel();
    // The count stays at its cap, so once the rounded time reaches one second past the limit this
    // runs every frame. An end that timeOver held back is thereby tried again until nothing blocks
    // it.
    if (secondsRounded == QRV::QRVPVPManager::secondsInGame) timeOver();
}

void QRVUIHud::updateCountdownTimeLabel() {
    const int left = QRV::QRVPVPManager::secondsInGame - secondsRounded;
    if (left <= kRedSeconds && timeLabel) timeLabel->SetColor(kLastSecondsColour);
    timeFormat(static_cast<float>(left));
    m_CoolDownObj->SetActive(left < kCoolDownShownBelow);
    // Also set while the panel is still hidden, so the text is in place when the panel appears.
    if (left >= kCoolDownStartText) {
        m_TextLeftTime->SetText(Localization::instance()->Get("QRV_PVP_COOLDOWN_START"));
    } else if (left <= kCoolDownEndText) {
        m_TextLeftTime->SetText(Localization::instance()->Get("QRV_PVP_COOLDOWN_END"));
    } else if (left != kCoolDownKeepsText) {
        m_TextLeftTime->SetText(std::to_string(left));
    }
}

void QRVUIHud::timeOver() {
    if (QRV::ZQEAPI::isSpinnerRunning()) return;
    const PopupManager& popups = *PopupManager::Instance();
    // The pause menu does not hold the end back, so pausing cannot stretch a duel.
    if (popups.IsPopupShowing() && !popups.GetCurrentPopup<Popup_Pause>()) return;
    GameLogic::OnPlayerDeath();
}

void QRVUIHud::OnDestroy() {
    timeLabel = nullptr;
    timeFormat = {};
}
