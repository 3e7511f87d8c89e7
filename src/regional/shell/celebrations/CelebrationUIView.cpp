/*
 * Fills and drives a celebration's popup, working against whichever manager the concrete view
 * returns from Manager(). Awake finds the widgets, prepares them, copies the stage thresholds from
 * the manager's current records, fills the month and week tracks, and then asks whether the buy
 * button may show. Both tracks run through the same code, because MonthTrack and WeekTrack bundle
 * their widgets into one common shape. A claim click ends in Claim, which checks the manager's
 * state again before recording the reward and redrawing the marks. Leaving goes through OnBack,
 * which takes the click actions off before it closes the popup, and buying leaves the same way
 * first.
 */
#include "regional/shell/celebrations/CelebrationUIView.h"

#include "app/boot/Rozu.h"
#include "creatures/showcase/MenuProps.h"
#include "engine/core/Register.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/store/tables/ActivityBase.h"
#include "ui/framework/ShownAhead.h"

namespace {

constexpr const char* kPricePicture = "StelwinFile/Texture/buyrmb";
constexpr const char* kRewardPictures = "Textures/ShopPacks/";
constexpr const char* kTargetPictures = "StelwinFile/Texture/";
constexpr const char* kFont = "StelwinFile/simhei";
constexpr float kGlowDegreesAFrame = 2;
// The marker's offset to the left of the fill's end. On a bar 400 wide at half progress the marker
// is anchored at 200 and this moves it back to 166.
constexpr float kMarkerHalfWidth = 34;

void ShowTexture(const Handle<RawImage>& image, const std::string& path) {
    // When the texture does not load, the image keeps the picture it already has instead of going
    // blank.
    if (const Ref<Texture> texture = Resources::Load<Texture>(path)) image->SetTexture(texture);
}

// Dereferences nowMonthData, so callers check that the records are there first.
std::string TargetPicture(const CelebrationUIManager& manager) {
    return kTargetPictures + manager.nowMonthData->finishTarget;
}

// For a stage past the end of the manager's icon list the name is empty and the result is just the
// folder prefix.
std::string RewardPicture(const CelebrationUIManager& manager, bool isMonth, int stage) {
    return kRewardPictures + (isMonth ? manager.monthFinishIconArr(stage) : manager.weekFinishIconArr(stage));
}

}  // namespace

REGISTER(SummerCelebration) {
    FIELD(bg_raw);
    FIELD(awarda1_img);
    FIELD(awarda2_img);
    FIELD(awarda3_img);
    FIELD(awardb1_img);
    FIELD(awardb2_img);
    FIELD(awardb3_img);
    FIELD(awardicona1_raw);
    FIELD(awardicona2_raw);
    FIELD(awardicona3_raw);
    FIELD(awardiconb1_raw);
    FIELD(awardiconb2_raw);
    FIELD(awardiconb3_raw);
    FIELD(awarda11_img);
    FIELD(awarda21_img);
    FIELD(awarda31_img);
    FIELD(awardb11_img);
    FIELD(awardb21_img);
    FIELD(awardb31_img);
    FIELD(awardiconabtn1_btn);
    FIELD(awardiconabtn2_btn);
    FIELD(awardiconabtn3_btn);
    FIELD(awardiconbbtn1_btn);
    FIELD(awardiconbbtn2_btn);
    FIELD(awardiconbbtn3_btn);
    FIELD(nodelaba1_lab);
    FIELD(nodelab2_lab);
    FIELD(nodelab3_lab);
    FIELD(nodelabb1_lab);
    FIELD(nodelabb2_lab);
    FIELD(nodelabb3_lab);
    FIELD(laba1_lab);
    FIELD(laba2_lab);
    FIELD(laba3_lab);
    FIELD(labb1_lab);
    FIELD(labb2_lab);
    FIELD(labb3_lab);
    FIELD(nodea11_img);
    FIELD(nodea12_img);
    FIELD(nodea21_img);
    FIELD(nodea22_img);
    FIELD(nodea31_img);
    FIELD(nodea32_img);
    FIELD(nodeb11_img);
    FIELD(nodeb12_img);
    FIELD(nodeb21_img);
    FIELD(nodeb22_img);
    FIELD(nodeb31_img);
    FIELD(nodeb32_img);
    FIELD(barbga_img);
    FIELD(barbgb_img);
    FIELD(baracut);
    FIELD(barbcut);
    FIELD(bara1_img);
    FIELD(barb1_img);
    FIELD(fishbga);
    FIELD(fishbgb);
    FIELD(fishlaba_lab);
    FIELD(fishlabb_lab);
    FIELD(tipslaba1_lab);
    FIELD(tipslabb1_lab);
    FIELD(tipslaba2_lab);
    FIELD(tipslabb2_lab);
    FIELD(shark_raw);
    FIELD(tcbuy_btn);
    FIELD(tcbuyjg_raw);
    FIELD(titlemark_btn);
    FIELD(tcbg_img);
    FIELD(tcclose_btn);
    FIELD(tclab1_lab);
    FIELD(tclab2_lab);
    FIELD(back_btn);
}

REGISTER(ZhongqiuCelebration) { FIELD(exprice_raw); }

REGISTER(CelebrationUIView) {
    FIELD(monthBarWidth);
    FIELD(weekBarWidth);
}

REGISTER(SummerCelebrationUIView) {}
REGISTER(ZhongqiuCelebrationUIView) {}

// The braces fill Stage and Track by position, so the order here must follow the members in the
// header. Several neighbours share a type, and swapping two of them, such as nodea11_img (reached)
// and nodea12_img (not reached), would still compile. The second and third stage names are
// nodelab2_lab and nodelab3_lab, without the a that the other month names carry. It reads holder,
// so Awake must have set that.
CelebrationUIView::Track CelebrationUIView::MonthTrack() const {
    const SummerCelebration& w = *holder;
    return {{{
                {w.awarda1_img, w.awardicona1_raw, w.awarda11_img, w.awardiconabtn1_btn, w.nodelaba1_lab, w.laba1_lab,
                 w.nodea11_img, w.nodea12_img},
                {w.awarda2_img, w.awardicona2_raw, w.awarda21_img, w.awardiconabtn2_btn, w.nodelab2_lab, w.laba2_lab,
                 w.nodea21_img, w.nodea22_img},
                {w.awarda3_img, w.awardicona3_raw, w.awarda31_img, w.awardiconabtn3_btn, w.nodelab3_lab, w.laba3_lab,
                 w.nodea31_img, w.nodea32_img},
            }},
            w.barbga_img,
            w.baracut,
            w.bara1_img,
            w.fishbga,
            w.fishlaba_lab,
            w.tipslaba1_lab,
            w.tipslaba2_lab};
}

// Keeps the same positions as MonthTrack, so that index i means the same stage in either track.
CelebrationUIView::Track CelebrationUIView::WeekTrack() const {
    const SummerCelebration& w = *holder;
    return {{{
                {w.awardb1_img, w.awardiconb1_raw, w.awardb11_img, w.awardiconbbtn1_btn, w.nodelabb1_lab, w.labb1_lab,
                 w.nodeb11_img, w.nodeb12_img},
                {w.awardb2_img, w.awardiconb2_raw, w.awardb21_img, w.awardiconbbtn2_btn, w.nodelabb2_lab, w.labb2_lab,
                 w.nodeb21_img, w.nodeb22_img},
                {w.awardb3_img, w.awardiconb3_raw, w.awardb31_img, w.awardiconbbtn3_btn, w.nodelabb3_lab, w.labb3_lab,
                 w.nodeb31_img, w.nodeb32_img},
            }},
            w.barbgb_img,
            w.barbcut,
            w.barb1_img,
            w.fishbgb,
            w.fishlabb_lab,
            w.tipslabb1_lab,
            w.tipslabb2_lab};
}

// FillTrack adds these actions and DetachActions removes them, so both must get equal ones for the
// removal to match. That is why each stage has a named method rather than a lambda made on the
// spot. Any type but Month gets the week's actions.
std::array<Action<>, 3> CelebrationUIView::ClaimActions(SummerCelebrationTaskType taskType) {
    if (taskType == SummerCelebrationTaskType::Month) {
        return {{{this, &CelebrationUIView::OnClaimMonth1},
                 {this, &CelebrationUIView::OnClaimMonth2},
                 {this, &CelebrationUIView::OnClaimMonth3}}};
    }
    return {{{this, &CelebrationUIView::OnClaimWeek1},
             {this, &CelebrationUIView::OnClaimWeek2},
             {this, &CelebrationUIView::OnClaimWeek3}}};
}

std::vector<Ref<Texture>> CelebrationUIView::CopiesShown(const SceneThing& popup, const std::string& background) {
    const Handle<SummerCelebration> widgets = popup.GetComponent<SummerCelebration>();
    // Without the widgets or their background image there is no size to work from, so the list is
    // empty.
    if (!widgets || !widgets->bg_raw) return {};
    return ShownAhead::CopiesShown(Resources::Load<Texture>(background),
                                   RectTransform::Require(*widgets->bg_raw)->Size(), popup);
}

std::vector<std::string> CelebrationUIView::PicturePaths(const CelebrationUIManager& manager,
                                                         const std::string& background) {
    // Both records are required, as TargetPicture and the reward lists draw on them.
    if (!manager.nowWeekData || !manager.nowMonthData) return {};
    std::vector<std::string> paths = {background, TargetPicture(manager)};
    // Three month rewards and then three week rewards follow the background and the target, which
    // makes eight paths. A stage without an icon still adds its entry, the bare folder prefix.
    for (const bool isMonth : {true, false}) {
        for (int stage = 0; stage < 3; ++stage) paths.push_back(RewardPicture(manager, isMonth, stage));
    }
    return paths;
}

// The holder comes first because every later step reads it. SetUpWidgets needs no activity data
// and runs before the check on the records, so the back button is wired even when Awake stops
// there.
void CelebrationUIView::Awake() {
    holder = GetComponent<SummerCelebration>();
    SetUpWidgets();
    CelebrationUIManager& manager = Manager();
    if (!manager.nowWeekData || !manager.nowMonthData) return Debug::LogError("活动数据出错");
    ShowPrices();

    const auto& month = *manager.nowMonthData;
    holder->tclab2_lab->SetText(month.tipsDesc);
    ShowTexture(holder->shark_raw, TargetPicture(manager));
    // The manager's unsigned thresholds become signed here so that they compare directly with the
    // signed progress. They must be copied before FillTrack, which reads these members. A stage
    // missing from the manager's list gives 0 and so counts as reached at progress 0.
    monthCatalogueNum1 = static_cast<int64_t>(manager.getMonthCatalogueArr(0));
    monthCatalogueNum2 = static_cast<int64_t>(manager.getMonthCatalogueArr(1));
    monthCatalogueNum3 = static_cast<int64_t>(manager.getMonthCatalogueArr(2));
    weekCatalogueNum1 = static_cast<int64_t>(manager.getWeekCatalogueArr(0));
    weekCatalogueNum2 = static_cast<int64_t>(manager.getWeekCatalogueArr(1));
    weekCatalogueNum3 = static_cast<int64_t>(manager.getWeekCatalogueArr(2));
    FillTrack(SummerCelebrationTaskType::Month);
    FillTrack(SummerCelebrationTaskType::Week);

    // Hidden before the question is asked: the callback may never come, and the button then stays
    // hidden. Hiding it afterwards could undo an answer that came at once.
    ShowBuyButton(false);
    manager.checkHaveItem({this, [this](bool shown) {
                               ShowBuyButton(shown);
                               if (shown) holder->tcbuy_btn->onClick += {this, &CelebrationUIView::OnBuy};
                           }});
    SetButtonSelectedByDefault(holder->back_btn->GetGameObject());
}

void CelebrationUIView::SetUpWidgets() {
    for (const Track& track : {MonthTrack(), WeekTrack()}) {
        for (const Stage& stage : track.stages) {
            const Handle<TweenRotation> turn = stage.glow->GetGameObject()->AddComponent<TweenRotation>();
            turn->m_rotationSpeed = kGlowDegreesAFrame;
        }
        // Anchors at the parent's corners with zero offsets make the fill cover its parent at
        // whatever size that has. SetBar therefore resizes only the cut and never touches the
        // fill.
        const Handle<RectTransform> fill = RectTransform::Require(*track.fill);
        fill->SetAnchorMin(Vector2(0, 0));
        fill->SetAnchorMax(Vector2(1, 1));
        fill->SetOffsetMin(Vector2(0, 0));
        fill->SetOffsetMax(Vector2(0, 0));
    }
    holder->tcbg_img->GetGameObject()->SetActive(false);
    const Ref<Font> font = Resources::Load<Font>(kFont);
    // Include also reaches labels on inactive objects, which would otherwise keep the template's
    // font. The tips panel has just been switched off above.
    for (const Handle<Label>& label : GetComponentsInChildren<Label>(Inactive::Include)) label->SetFont(font);
    monthBarWidth = RectTransform::Require(*holder->barbga_img)->LocalRect().width;
    weekBarWidth = RectTransform::Require(*holder->barbgb_img)->LocalRect().width;
    ShowTexture(holder->bg_raw, BackgroundPicture());
    if (!PricedByPack()) ShowTexture(holder->tcbuyjg_raw, kPricePicture);
    // Each action added here has its counterpart in DetachActions, and a new one needs the same.
    holder->back_btn->onClick += {this, &CelebrationUIView::OnBack};
    holder->titlemark_btn->onClick += {this, &CelebrationUIView::OnTips};
    holder->tcclose_btn->onClick += {this, &CelebrationUIView::OnTipsClose};
    holder->tclab1_lab->SetText("活动说明");
}

// Needs the records and the copied thresholds in place. It is run once for each track, since every
// run adds the claim actions again.
void CelebrationUIView::FillTrack(SummerCelebrationTaskType taskType) {
    CelebrationUIManager& manager = Manager();
    const bool isMonth = taskType == SummerCelebrationTaskType::Month;
    const Track track = isMonth ? MonthTrack() : WeekTrack();
    const auto& record = isMonth ? *manager.nowMonthData : *manager.nowWeekData;
    track.description->SetText(record.activityDesc);
    track.endTime->SetText(isMonth ? manager.monthEndTimeDes() : manager.weekEndTimeDes());
    for (int i = 0; i < 3; ++i) {
        const Stage& stage = track.stages[i];
        ShowTexture(stage.icon, RewardPicture(manager, isMonth, i));
        stage.name->SetText(isMonth ? manager.monthFinishItemArr(i) : manager.weekFinishItemArr(i));
        stage.need->SetText(isMonth ? manager.monthNeedNumDesArr(i) : manager.weekNeedNumDesArr(i));
    }
    const std::array<int64_t, 3> thresholds =
        isMonth ? std::array{monthCatalogueNum1, monthCatalogueNum2, monthCatalogueNum3}
                : std::array{weekCatalogueNum1, weekCatalogueNum2, weekCatalogueNum3};
    ShowProgress(track, manager.getActivityPro(record.id), thresholds);
    ShowClaimed(taskType);
    const auto actions = ClaimActions(taskType);
    for (int i = 0; i < 3; ++i) track.stages[i].claim->onClick += actions[i];
}

void CelebrationUIView::ShowProgress(const Track& track, int64_t progress, const std::array<int64_t, 3>& thresholds) {
    track.count->SetText(std::to_string(progress));
    // The bar is linear up to the third threshold. With thresholds 10, 30 and 50 and a progress of
    // 30 the fraction is 0.6, and the first two stages show as reached because equality counts.
    // Dividing as double matters, since 30 / 50 in integers would be 0. A last threshold of 0
    // shows a full bar and avoids the division.
    SetBar(track, thresholds[2] > 0 ? static_cast<double>(progress) / static_cast<double>(thresholds[2]) : 1);
    for (int i = 0; i < 3; ++i) {
        const bool reached = progress >= thresholds[i];
        track.stages[i].reached->GetGameObject()->SetActive(reached);
        track.stages[i].notReached->GetGameObject()->SetActive(!reached);
    }
}

void CelebrationUIView::SetBar(const Track& track, double fraction) {
    const float v = static_cast<float>(std::min(fraction, 1.0));
    // The fill and the marker keep to their share of the bar, which a small or upright window shortens after the
    // popup has measured it: the fill reaches from the bar's start to v of it, and the marker rides its end.
    track.cut->SetAnchorMin(Vector2(0, track.cut->AnchorMin().y));
    track.cut->SetAnchorMax(Vector2(v, track.cut->AnchorMax().y));
    // With no extra width the cut spans exactly its anchors: at v = 0.6 in a parent 500 wide it is
    // 300 wide. The y values are read back and kept throughout, so the template decides the
    // vertical layout.
    track.cut->SetSizeDelta(Vector2(0, track.cut->SizeDelta().y));
    // Both anchors at the same x make a point, so the marker moves with v without being stretched.
    track.marker->SetAnchorMin(Vector2(v, track.marker->AnchorMin().y));
    track.marker->SetAnchorMax(Vector2(v, track.marker->AnchorMax().y));
    track.marker->SetAnchoredPosition(Vector2(-kMarkerHalfWidth, track.marker->AnchoredPosition().y));
    // A full bar has no marker. Progress 70 of 50 gives 1.4, which is capped to exactly 1 above,
    // so the plain comparison holds.
    track.marker->GetGameObject()->SetActive(v != 1);
}

void CelebrationUIView::ShowClaimed(SummerCelebrationTaskType taskType) {
    const Track track = taskType == SummerCelebrationTaskType::Month ? MonthTrack() : WeekTrack();
    for (int i = 0; i < 3; ++i) {
        // Stages count from 0 here, but the enum starts with None, so index 0 maps to First.
        const bool claimed = Manager().rewardsIsGet(taskType, static_cast<SummerCelebrationStageReward>(i + 1));
        track.stages[i].claimed->GetGameObject()->SetActive(claimed);
    }
}

// The claim buttons respond whether or not a stage is reached, so the two early returns decide.
// Progress is read afresh from the manager at each click, while the thresholds are those copied in
// Awake.
void CelebrationUIView::Claim(SummerCelebrationTaskType taskType, int stage) {
    CelebrationUIManager& manager = Manager();
    const auto key = static_cast<SummerCelebrationStageReward>(stage + 1);
    // Keeps a second click from granting the same stage's reward again.
    if (manager.rewardsIsGet(taskType, key)) return;
    const bool isMonth = taskType == SummerCelebrationTaskType::Month;
    const std::array<int64_t, 3> thresholds =
        isMonth ? std::array{monthCatalogueNum1, monthCatalogueNum2, monthCatalogueNum3}
                : std::array{weekCatalogueNum1, weekCatalogueNum2, weekCatalogueNum3};
    const auto& record = isMonth ? *manager.nowMonthData : *manager.nowWeekData;
    if (manager.getActivityPro(record.id) < thresholds[stage]) return;
    manager.upDateRewardsState(taskType, key,
                               isMonth ? manager.monthRewardItemArr(stage) : manager.weekRewardItemArr(stage));
    // Reads the claims back from the manager, so the mark shows what was recorded rather than what
    // was clicked.
    ShowClaimed(taskType);
}

// The method names count stages from 1, the argument from 0.
void CelebrationUIView::OnClaimMonth1() { Claim(SummerCelebrationTaskType::Month, 0); }
void CelebrationUIView::OnClaimMonth2() { Claim(SummerCelebrationTaskType::Month, 1); }
void CelebrationUIView::OnClaimMonth3() { Claim(SummerCelebrationTaskType::Month, 2); }
void CelebrationUIView::OnClaimWeek1() { Claim(SummerCelebrationTaskType::Week, 0); }
void CelebrationUIView::OnClaimWeek2() { Claim(SummerCelebrationTaskType::Week, 1); }
void CelebrationUIView::OnClaimWeek3() { Claim(SummerCelebrationTaskType::Week, 2); }

void CelebrationUIView::ShowBuyButton(bool shown) { holder->tcbuy_btn->GetGameObject()->SetActive(shown); }

void CelebrationUIView::OnTips() { holder->tcbg_img->GetGameObject()->SetActive(true); }
void CelebrationUIView::OnTipsClose() { holder->tcbg_img->GetGameObject()->SetActive(false); }

// Mirrors the additions in SetUpWidgets, FillTrack and Awake. OnBuy is listed although it was
// added only if checkHaveItem answered true.
void CelebrationUIView::DetachActions() {
    holder->back_btn->onClick -= {this, &CelebrationUIView::OnBack};
    holder->titlemark_btn->onClick -= {this, &CelebrationUIView::OnTips};
    holder->tcclose_btn->onClick -= {this, &CelebrationUIView::OnTipsClose};
    holder->tcbuy_btn->onClick -= {this, &CelebrationUIView::OnBuy};
    for (const auto taskType : {SummerCelebrationTaskType::Month, SummerCelebrationTaskType::Week}) {
        const Track track = taskType == SummerCelebrationTaskType::Month ? MonthTrack() : WeekTrack();
        const auto actions = ClaimActions(taskType);
        for (int i = 0; i < 3; ++i) track.stages[i].claim->onClick -= actions[i];
    }
}

void CelebrationUIView::OnBack() {
    // Comes before closing, so that a further click on these buttons cannot claim, buy or close
    // again.
    DetachActions();
    // The panel is taken from the summer manager whichever celebration is shown, and is skipped
    // when none is set.
    if (const auto panel = SummerCelebrationUIManager::Instance()->sharkEquipObj) panel->getAllItems().clear();
    ClosePopup();
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}

// The popup closes before the purchase starts. Manager() is a virtual call on this view, so the
// view must still exist when ClosePopup returns.
void CelebrationUIView::OnBuy() {
    OnBack();
    Manager().BuyItemFun();
}

void CelebrationUIView::Update() {
    StelwinUIPopup::Update();
    const PopupManager& popups = *PopupManager::Instance();
    // All three conditions must hold: with regional popups stacked, one key press closes the top
    // one only, and while PopupManager reports another popup showing the key is left alone.
    if (popups.TopStelwinPopup() == this && !popups.IsPopupShowing() && Rozu::IsBackButtonPressed()) OnBack();
}

CelebrationUIManager& SummerCelebrationUIView::Manager() const { return *SummerCelebrationUIManager::Instance(); }
