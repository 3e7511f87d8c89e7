/*
 * Runs one opponent search from the request to the equip screen. Setup fills both sides, starts
 * the countdown and sends the request, which reports back through OnMatchSuccess or OnMatchFailed.
 * The countdown and the back key do not end the search themselves but ask the matching component
 * to cancel. m_searching is true from just before the request until one of the two callbacks, and
 * limits the back key to that time.
 */
#include "regional/duel/Menu_PVPProcess.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVCountdownRealtime.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/duel/QRVSharkPosition.h"
#include "regional/duel/SharkLoader.h"
#include "regional/duel/UIUnderShark.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/widgets/Tween.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/MenuManager.h"

using namespace QRV;

namespace {

constexpr int kNoPropertyLevel = -1;

// Groups the thousands and drops decimals, so 12500 reads like 12,500.
std::string Amount(int amount) { return Format("{0:N0}", amount); }

}  // namespace

REGISTER(Menu_PVPProcess) {
    FIELD(countdownRealtime);
    FIELD(profileMe);
    FIELD(profileOp);
    FIELD(sharkMe);
    FIELD(sharkOp);
    FIELD(m_pvpCenter);
    FIELD(m_matchComplete);
    FIELD(m_imageGemsIcon);
    FIELD(m_imageCoinsIcon);
    FIELD(m_textRewardAmount);
    FIELD(m_textPointRewardAmount);
    FIELD(m_ImageVSLeftBlue);
    FIELD(m_ImageVSRightRed);
}

void Menu_PVPProcess::Awake() {
    UIMenu::Awake();
    // The matching component is created on demand, so it is not among the registered fields.
    m_matching = GetGameObject()->GetOrAddComponent<QRVPVPMatching>();
    // Paired with the removal in OnDestroy, as is the entry added to UIUnderShark below.
    countdownRealtime->CountdownComplete += {this, &Menu_PVPProcess::OnCountdownComplete};
    UIUnderShark::Instance()->add(m_matchComplete->GetTransform());
    CurrencyManager::Instance()->HideUICurrency();
}

void Menu_PVPProcess::OnDestroy() {
    countdownRealtime->CountdownComplete -= {this, &Menu_PVPProcess::OnCountdownComplete};
    if (m_matchComplete) UIUnderShark::Instance()->Delete(m_matchComplete->GetTransform());
    UIMenu::OnDestroy();
}

void Menu_PVPProcess::Setup(bool isGems, const Ref<QRVPvpSharkConfig>& sharkConfig) {
    m_pvpCenter->SetActive(true);
    m_matchComplete->SetActive(false);
    m_imageCoinsIcon->SetActive(!isGems);
    m_imageGemsIcon->SetActive(isGems);
    // Both the reward and the points depend on the currency of the duel: the gem pair for a gem
    // duel, else the coin pair.
    m_textRewardAmount->SetText(Amount(isGems ? sharkConfig->gemReward() : sharkConfig->coinReward()));
    m_textPointRewardAmount->SetText(Amount(isGems ? sharkConfig->pointGem() : sharkConfig->pointCoin()));

    const Ref<QRVPlayerVO>& me = QRVPVPManager::Instance()->playerVo();
    // Without player data the left side is left as it is, and the search starts all the same.
    if (me) {
        profileMe->set(me->UserName, me->UserIcon());
        sharkMe->showShark(me->sharkType, QRVSharkPosition::left(me->sharkType));
    }
    profileOp->reset();
    countdownRealtime->setCountdownTime(MATCHING_TIMEOUT);
    StartMatching(isGems, *sharkConfig);
}

void Menu_PVPProcess::StartMatching(bool isGems, const QRVPvpSharkConfig& sharkConfig) {
    const QRVSharkCameraManager& camera = *QRVSharkCameraManager::Instance();
    const int propertyIndex = camera.userPropertyIndex();
    const int avatarLevel = camera.RecordMaxLevel(static_cast<AllHeadNameCate>(camera.userIconIndex()));
    // For an index below 1 no record is looked up and -1 is sent. Otherwise the level sent is one
    // less than the recorded maximum, so a maximum of 3 goes out as 2; the avatar level above is
    // sent unreduced.
    const int propertyLevel =
        propertyIndex >= 1 ? camera.RecordMaxLevel(static_cast<AllHeadNameCate>(propertyIndex)) - 1 : kNoPropertyLevel;
    // Set before the request goes out, so that a callback arriving during the call is not
    // overwritten and the back key left active.
    m_searching = true;
    m_matching->startMatchingRequest(isGems, sharkConfig.sharkClass(), sharkConfig.sharkType,
                                     {this, &Menu_PVPProcess::OnMatchSuccess}, {this, &Menu_PVPProcess::OnMatchFailed},
                                     avatarLevel, propertyIndex, propertyLevel);
}

void Menu_PVPProcess::OnMatchSuccess(const Ref<QRVPlayerVO>& player, const Ref<QRVPlayerVO>& opponent) {
    // From here the back key no longer cancels, which matters because the wager is about to be
    // taken.
    m_searching = false;
    CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::PVP, 1);
    m_pvpCenter->SetActive(false);
    m_matchComplete->SetActive(true);
    // The wager comes off before the save, so the saved game already holds the reduced balance.
    TakeWager(*player);
    Rozu::SaveGame();
    // A static flag, so it outlives this menu.
    PVPUIManager::isPVP = true;
    ShowOpponent(*opponent);
    PlayVersusBanner();
    // The routine runs on its own; the rest of this method does not wait for it.
    StartRoutine(OpenEquipLater(player->sharkType));
    QRVTracking::Instance()->pvpMatchMakingSuccess();
}

// Currency type 1 pays in gems and every other value in coins. The price is added with its sign
// turned, so a price of 5 becomes an addition of -5.
void Menu_PVPProcess::TakeWager(const QRVPlayerVO& player) {
    // The wager is that of the shark played; a draw gives it back, a win pays the reward on top.
    if (player.currencyType == 1) {
        Currency::addGems(-PVPUIManager::priceGems(player.sharkType), TarvoAnalytics::CURRENCY_SOURCES::PVP,
                          SharkStats::EAddCurrencyMode::Animated);
    } else {
        Currency::addCoins(-PVPUIManager::priceCoins(player.sharkType), TarvoAnalytics::CURRENCY_SOURCES::PVP,
                           SharkStats::EAddCurrencyMode::Animated);
    }
}

void Menu_PVPProcess::ShowOpponent(QRVPlayerVO& opponent) {
    profileOp->set(opponent.UserName, opponent.UserIcon());
    // The name and icon appear even if the opponent's shark cannot be displayed; a tip then takes
    // the shark's place.
    if (!opponent.canDisplayShark) return sharkOp->showTip();
    sharkOp->showShark(opponent.sharkType, QRVSharkPosition::right(opponent.sharkType),
                       PVPUIManager::parseEquipments(opponent.equipments));
}

void Menu_PVPProcess::PlayVersusBanner() {
    // Each half slides to where it stands now, from 500 units further out: a left half resting at
    // x -200 starts at -700, a right half at 200 starts at 700. The halves must be at rest when
    // this is called, since their current place is taken as the goal.
    for (const auto& [half, side] : {std::pair{m_ImageVSLeftBlue, -1.0f}, {m_ImageVSRightRed, 1.0f}}) {
        const Vector3 place = half->GetTransform()->LocalPosition();
        Tween::Begin(half->GetGameObject(), place + Vector3(side * kVersusSlide, 0, 0), place, kVersusSeconds,
                     TweenType::LocalPosition, TweenEffect::Accelerate);
    }
}

Routine Menu_PVPProcess::OpenEquipLater(SharkType shark) {
    // The wait starts together with the banner's half-second slide, which leaves about 2.5 seconds
    // to look at both sharks.
    co_await RealSeconds(kSecondsBeforeEquip);
    MenuManager::Instance()->openPVPEquip(shark);
}

void Menu_PVPProcess::OnMatchFailed() {
    m_searching = false;
    m_matchComplete->SetActive(true);
    // The close action is ignored: however the message is closed, the lobby opens.
    QRVPopupMessage::show("QRV_PVP_MATCH_FAIL_T", "QRV_PVP_MATCH_FAIL_M", QRVPopupMessage::ContentIconType::Insular,
                          "QRV_TRY_LATER", QRVPopupMessage::TitleIconType::Warning, false,
                          {this, [](ECloseAction) { MenuManager::Instance()->OpenPVP(); }});
}

// m_searching is left alone here, as the match callbacks are what clear it.
void Menu_PVPProcess::OnCountdownComplete() { m_matching->cancelMatching(); }

void Menu_PVPProcess::Update() {
    UIMenu::Update();
    // The back key gives the search up, as running out of time does.
    if (m_searching && !ZQEAPI::isPopupShowing() && Rozu::IsBackButtonPressed()) m_matching->cancelMatching();
}
