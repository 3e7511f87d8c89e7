/*
 * Drives the exploration screen. The menu clones one panel for each mission at start; then, about
 * once a second while the server clock is ready, it checks for a reset, reads the seat type and
 * passes the time and seat to each panel. A panel chooses its face from the mission's state and
 * builds that face only while its root is inactive, so most ticks do no more than move the
 * countdown. Whatever changes the state behind a main face has to hide it through `refreshMain`,
 * and the next tick then rebuilds it.
 */
#include "regional/shell/exploration/MenuMissionDiscovery.h"

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "regional/shell/widgets/RectTransformEx.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {

namespace {

// Anchored heights of the panel's parts, which move with the face and with whether the mission has a special shark.
constexpr float kMainProgressY = -152;
constexpr float kClaimImageY = 196;
constexpr float kClaimProgressY = 91;
struct MissionPanelLayout {
    float infoBase, sharkImage, infoTip;
};
// With a special shark the base text gains 48 in height, from 136 to 184, while the image drops by
// 30 and the tip by 68.
constexpr MissionPanelLayout kWithoutSpecial{136, 4, 422};
constexpr MissionPanelLayout kWithSpecial{184, -26, 354};

// Dereferences the manager and its `missionDiscovery` unchecked, so both must exist before a panel
// or the menu calls this.
ZQEMissionDiscovery& Explorations() { return *QRVManager::Instance()->missionDiscovery; }

std::optional<SharkType> SharkNamed(std::string_view name) { return TryParseEnum<SharkType>(name); }

// A name that is no `SharkType` comes back unchanged, so the text still has something to show.
std::string ShortName(std::string_view shark) {
    const std::optional<SharkType> type = SharkNamed(shark);
    return type ? SharkStats::OfRoot()->GetStats(*type)->LocalisedShortName() : std::string(shark);
}

std::string Localised(std::string_view key, const std::string& shark) {
    return Localization::instance()->Get(key, ShortName(shark));
}

Ref<Sprite> MuseumIcon(std::string_view shark) {
    const std::optional<SharkType> type = SharkNamed(shark);
    return type ? MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(*type) : nullptr;
}

void SetY(const SceneThing& thing, float y) { RectTransformEx::setPos(RectTransform::Require(thing), std::nullopt, y); }

void Show(const Handle<GameObject>& object, bool shown) { object->SetActive(shown); }
// Switches the parent object, so whatever sits beside the label in that group appears and
// disappears with it.
void ShowParent(const SceneThing& thing, bool shown) {
    thing.GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}
// Inactive objects are searched too, because `showSpecialInfo` asks for the button just after it
// may have hidden the label's parent.
Handle<Button> ButtonAround(const SceneThing& thing) { return thing.GetComponentInParent<Button>(Inactive::Include); }

}  // namespace

REGISTER(ViewMissionDiscovery) {
    FIELD(title);
    FIELD(coins);
    FIELD(gems);
    FIELD(unlockTip);
    FIELD(infoBase);
    FIELD(infoSpecial);
    FIELD(infoTip);
    FIELD(sharkImage);
    FIELD(btnSelect);
    FIELD(btnSelectAd);
    FIELD(progress);
    FIELD(disableLabel);
    FIELD(rewardCoins);
    FIELD(rewardGems);
    FIELD(rewardNoSpecial);
    FIELD(rootReward);
    FIELD(rootLock);
    FIELD(rootMain);
    MESSAGE(claim);
    MESSAGE(selectShark);
    MESSAGE(selectSharkAd);
    MESSAGE(showRewardInfo);
}

REGISTER(MenuMissionDiscovery) {
    FIELD(spinner);
    FIELD(itemTemplate);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(onLeft);
    MESSAGE(onRight);
}

void ViewMissionDiscovery::reset() {
    for (const Handle<GameObject>& face :
         {sharkImage->GetGameObject(), progress->GetGameObject(), rootLock, rootReward, rootMain}) {
        Show(face, false);
    }
}

// The mission is stored first because `isLocked` and `progressFormater` both read it. A locked
// mission gets its lock face and returns before the progress bar is given a total or a formatter.
void ViewMissionDiscovery::setUp(const Ref<MissionData>& forMission, const Handle<MenuMissionDiscovery>& owner) {
    mission = forMission;
    menu = owner;
    reset();
    title->SetKey(mission->titleKey());
    if (isLocked()) {
        Show(rootLock, true);
        coins->SetText(mission->baseRewardFormatRange());
        const std::optional<std::string> special = mission->specialRewardFormatRange();
        // Without a special reward range the whole gem group is hidden, not just left with an
        // empty text.
        ShowParent(*gems, special.has_value());
        if (special) gems->SetText(*special);
        unlockTip->SetText(Localised("QRV_DISCMISSIONS_TIP02", mission->unlockCondition()));
        return;
    }
    progress->SetTotal(static_cast<float>(mission->totalSeconds()));
    progress->formater = {this, &ViewMissionDiscovery::progressFormater};
    Show(progress->GetGameObject(), true);
    Show(sharkImage->GetGameObject(), true);
}

// An unlock condition that names no known shark counts as locked. The test comes first, so the
// stats are looked up only for a valid type.
bool ViewMissionDiscovery::isLocked() const {
    const std::optional<SharkType> shark = SharkNamed(mission->unlockCondition());
    return !shark || SharkStats::OfRoot()->GetStats(*shark)->m_progress.playLocked;
}

// A shark that is back leads to the claim face and ends the tick. One still out moves the bar
// here, on each tick, because `showMain` returns early once its face is up.
void ViewMissionDiscovery::refresh(DateTime now, SeatType seat) {
    if (isLocked()) return;
    if (mission->hasExplorer()) {
        if (mission->hasCompleted(now)) return showClaim();
        progress->SetProgress(static_cast<float>(mission->duration(now).TotalSeconds()));
    }
    showMain(seat);
}

// Clears the label and both send buttons as well as the root, because `showMain` only turns one of
// them on. After a claim, the label for a shark that was out would otherwise stay active beside
// the new send button.
void ViewMissionDiscovery::refreshMain() {
    Show(rootMain, false);
    ShowParent(*disableLabel, false);
    Show(btnSelect, false);
    Show(btnSelectAd, false);
}

void ViewMissionDiscovery::showMain(SeatType seat) {
    // An active root means the face is already built. A change of seat type alone therefore leaves
    // the buttons as they are until `refreshMain` has run.
    if (rootMain->ActiveSelf()) return;
    Show(rootMain, true);
    Show(rootReward, false);
    sharkImage->SetSprite(MuseumIcon(mission->conditionShow()));
    SetY(*progress, kMainProgressY);
    const bool withSpecial = !mission->specialRewardConditions.empty();
    showSpecialInfo();
    showBaseInfo();
    layOut(withSpecial);
    // The cases are ranked: a shark that is out hides every other reason, then `isMax` is tested,
    // and only then does the seat type decide which button to offer.
    if (mission->hasExplorer()) return showDisableLabel("QRV_DISCMISSIONS_BTM_NAME02");
    // The claim face leaves the bar at its full total, so it must go back to zero before the next
    // shark is sent.
    progress->SetProgress(0);
    if (mission->isMax()) return showDisableLabel("QRV_DISCMISSIONS_BTM_NAME06");
    showSendButton(seat);
}

void ViewMissionDiscovery::showSpecialInfo() {
    const std::string special = mission->specialCondition();
    const bool withSpecial = !mission->specialRewardConditions.empty();
    ShowParent(*infoSpecial, withSpecial);
    ButtonAround(*infoSpecial)->SetInteractable(withSpecial);
    if (!withSpecial) return;
    // The text depends on whether a shark has been sent and, if so, on whether it meets the
    // special condition.
    const char* key = !mission->hasExplorer()            ? "QRV_DISCMISSIONS_SPEC_CON01"
                      : mission->matchSpecialCondition() ? "QRV_DISCMISSIONS_SPEC_CON03"
                                                         : "QRV_DISCMISSIONS_SPEC_CON02";
    infoSpecial->SetText(Localised(key, special));
}

void ViewMissionDiscovery::showBaseInfo() {
    infoBase->SetText(Localised(mission->descriptionKey(), mission->baseCondition()));
    // The opposite of the test in `showSpecialInfo`: just one of the two info buttons responds,
    // the special one when the mission has special rewards and the base one when it has none.
    ButtonAround(*infoBase)->SetInteractable(mission->specialRewardConditions.empty());
}

void ViewMissionDiscovery::layOut(bool withSpecial) {
    const MissionPanelLayout& layout = withSpecial ? kWithSpecial : kWithoutSpecial;
    // Moves the button around the text instead of the label, so the text and the area that takes
    // the tap stay together.
    SetY(*ButtonAround(*infoBase), layout.infoBase);
    SetY(*sharkImage, layout.sharkImage);
    SetY(*infoTip, layout.infoTip);
}

// An ad seat while `noAd` is active matches neither test, so it ends at the same disabled label as
// a seat that is neither ad nor common.
void ViewMissionDiscovery::showSendButton(SeatType seat) {
    if (seat == SeatType::ad && !ChannelFeatureManager::isActive(ChannelFeature::noAd)) return Show(btnSelectAd, true);
    if (seat == SeatType::common) return Show(btnSelect, true);
    showDisableLabel("QRV_DISCMISSIONS_BTM_NAME03");
}

void ViewMissionDiscovery::showDisableLabel(std::string_view key) {
    ShowParent(*disableLabel, true);
    disableLabel->SetKey(std::string(key));
}

void ViewMissionDiscovery::showClaim() {
    // The face is filled once; later ticks stop here until `showMain` has hidden the root again.
    if (rootReward->ActiveSelf()) return;
    Show(rootReward, true);
    Show(rootMain, false);
    sharkImage->SetSprite(MuseumIcon(mission->explorer()));
    // This is the same cast of the same seconds that `setUp` gave as the total, so the two values
    // are equal, which the exact comparison in `progressFormater` needs for its finished text.
    progress->SetProgress(static_cast<float>(mission->totalSeconds()));
    rewardCoins->SetText(std::to_string(mission->rewardBase().amount));
    const RewardData* special = mission->rewardSpecial();
    // There are three outcomes: no special reward shows neither part, an unmet condition shows the
    // notice, and a met one shows the gems. `earned` implies a non-null `special`, which makes the
    // dereference below valid.
    const bool earned = special && mission->matchSpecialCondition();
    Show(rewardNoSpecial->GetGameObject(), special && !earned);
    ShowParent(*rewardGems, earned);
    if (earned) rewardGems->SetText(std::to_string(special->amount));
    SetY(*sharkImage, kClaimImageY);
    SetY(*progress, kClaimProgressY);
}

// Shows the time left, not the time done: 600 of 3600 seconds gives a span of 3000. The span is
// wrapped in a message while a shark is out and stands alone otherwise, when it is the mission's
// full length.
std::string ViewMissionDiscovery::progressFormater(float done, float total) const {
    const Ref<Localization> texts = Localization::instance();
    if (done == total) return texts->Get("QRV_DISCMISSIONS_TIP03");
    const std::string left = QRVTool::formatTimeSpan(TimeSpan::FromSeconds(total - done));
    return mission->hasExplorer() ? texts->Get("QRV_DISCMISSIONS_BAR_MSG01", left) : left;
}

// A panel whose menu is gone counts as blocked, so the button handlers can use `menu` after this
// check.
bool ViewMissionDiscovery::isBlocked() const { return !menu || menu->IsMenuTouchBlocked(); }

void ViewMissionDiscovery::claim() {
    if (isBlocked()) return;
    Explorations().claim(mission);
    // All panels are refreshed, not just this one, because the others chose their send buttons
    // from the seat type read before the claim.
    menu->refreshAll();
}

void ViewMissionDiscovery::selectShark() {
    if (isBlocked()) return;
    MenuManager::Instance()->openSelectExplorer(mission, false);
}

void ViewMissionDiscovery::selectSharkAd() {
    if (isBlocked()) return;
    ZQEAPI::SetIsSpinnerRunning(true);
    // The menu keeps its panels while the spinner runs: neither back nor the back key leaves it meanwhile.
    VideoAdsManager::Instance()->ShowAd(AdLocationName::v4vcCoins,
                                        {this,
                                         [this](const AdResult& result) {
                                             // Cleared before the result is examined, so an ad
                                             // that ends without success also lets the back button
                                             // work again.
                                             ZQEAPI::SetIsSpinnerRunning(false);
                                             if (result.Type == AdResultType::Success)
                                                 MenuManager::Instance()->openSelectExplorer(mission, true);
                                         }},
                                        false, "exploring", "exploring");
}

void ViewMissionDiscovery::showRewardInfo() {
    if (isBlocked()) return;
    PopupManager::Instance()->showMessage("QRV_DISCMISSIONS_DES_LONG_TITLE", mission->hintKey(), "WX_CONFIRM", nullptr,
                                          false);
}

void MenuMissionDiscovery::Awake() {
    Menu::Awake();
    // `Start` clones into this parent, so it has to be known by then. The paging step is the width
    // of one panel, taken from the template.
    content = itemTemplate->GetTransform()->Parent();
    offset = Vector3(RectTransform::Require(*itemTemplate)->LocalRect().width, 0, 0);
    itemTemplate->GetGameObject()->SetActive(false);
}

void MenuMissionDiscovery::Start() {
    int index = 0;
    for (const Ref<MissionData>& mission : Explorations().missions()) {
        const Handle<ViewMissionDiscovery> view = Instantiate(itemTemplate, content);
        // The running index keeps the clones' names apart: the template's name followed by 0, 1, 2
        // and so on.
        view->GetGameObject()->SetName(itemTemplate->GetGameObject()->Name() + std::to_string(index++));
        view->setUp(mission, this);
        views.push_back(view);
        // Switched on last, so that a panel appears only after `setUp` has filled it.
        view->GetGameObject()->SetActive(true);
    }
}

void MenuMissionDiscovery::Update() {
    Menu::Update();
    const bool waiting = !ServerTimeManager::Instance()->isReady;
    spinner->SetActive(waiting);
    if (waiting) return;
    // Unscaled time keeps the ticks coming even when the game's time scale is zero.
    // `lastTimeSeconds` does not move while the clock is awaited, so the wait counts towards the
    // interval.
    const float now = Time::UnscaledNow();
    if (now - lastTimeSeconds < updateIntervalSeconds) return;
    lastTimeSeconds = now;
    doUpdateInterval(ServerTimeManager::Now());
}

void MenuMissionDiscovery::doUpdateInterval(DateTime now) {
    // The reset is checked before the seat type is read, so the seat reflects it. Panels hidden by
    // `refreshMain` are rebuilt by `refresh` in the same pass.
    const bool reset = Explorations().checkReset(now);
    const ViewMissionDiscovery::SeatType seat = Explorations().hasSeatType();
    for (const Handle<ViewMissionDiscovery>& view : views) {
        if (reset) view->refreshMain();
        view->refresh(now, seat);
    }
}

// Only hides the main faces; the next tick of `doUpdateInterval` brings back those that are due.
void MenuMissionDiscovery::refreshAll() {
    for (const Handle<ViewMissionDiscovery>& view : views) view->refreshMain();
}

void MenuMissionDiscovery::OnBackButtonClicked() {
    if (IsMenuTouchBlocked() || ZQEAPI::isSpinnerRunning()) return;
    MenuManager::Instance()->backMain(SharkType::none, false);
}

void MenuMissionDiscovery::onLeft() {
    if (IsMenuTouchBlocked()) return;
    // Moving the content right by one panel width brings the panel on the left into view: with a
    // width of 500, x goes from 0 to 500. `onRight` subtracts the same step.
    content->SetLocalPosition(content->LocalPosition() + offset);
}

void MenuMissionDiscovery::onRight() {
    if (IsMenuTouchBlocked()) return;
    content->SetLocalPosition(content->LocalPosition() - offset);
}

}  // namespace QRV
