/*
 * Shows the promoted games as pages side by side in a scroll view, with one dot per page.
 * MenuCrossPromotion builds a page and a dot for each app in Awake and keeps currentIndex, the
 * dots and the scroll position in step: drags arrive through onValueChanged, while dots, arrows
 * and the idle timer go through showApp. Each CrossPromotionView polls its app every frame to
 * choose between its play and claim buttons. Page positions derive from width, so a change of
 * canvas width lays them all out again.
 */
#include "regional/shell/crosspromo/MenuCrossPromotion.h"

#include <algorithm>
#include <cmath>

#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "regional/shell/QRVGame.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/crosspromo/ZQECrossPromotion.h"
#include "regional/shell/widgets/PagingWidgets.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/shell/widgets/SmallViews.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {

namespace {

/// Scaled to cover the canvas, keeping its shape.
void CoverCanvas(RawImage& image, Vector2 canvas) {
    const Ref<Texture>& texture = image.GetTexture();
    // Without a texture there is no shape to keep, and a zero side would divide by zero below.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // The larger ratio is taken so that neither side falls short. A 1000x500 texture on a
    // 2000x1500 canvas has ratios 2 and 3, so it becomes 3000x1500 and overflows sideways.
    const float scale = std::max(canvas.y / height, canvas.x / width);
    RectTransform::Require(image)->SetSizeDelta(Vector2(scale * width, scale * height));
}

}  // namespace

REGISTER(CrossPromotionView) {
    FIELD(bg);
    FIELD(icon);
    FIELD(reward);
    FIELD(appName);
    FIELD(tipInfo);
    FIELD(play);
    FIELD(claim);
    MESSAGE(clicked);
    MESSAGE(clickedClaim);
}

REGISTER(MenuCrossPromotion) {
    FIELD(crossPromotionView);
    FIELD(scrollView);
    FIELD(dotTemplate);
    FIELD(dotParent);
    FIELD(left);
    FIELD(right);
    MESSAGE(moveLeft);
    MESSAGE(moveRigth);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(onValueChanged);
}

void CrossPromotionView::Awake() {
    // The parent is what gets switched, so whatever sits beside the gem count under it appears and
    // disappears too.
    rewardRoot = reward->GetTransform()->Parent()->GetGameObject();
    infoRoot = tipInfo->GetGameObject();
}

void CrossPromotionView::setup(const Ref<CrossPromotion::App>& app, const Handle<MenuCrossPromotion>& owner) {
    cpApp = app;
    menu = owner;
    reward->setGems(app->Reward());
    appName->SetKey("QRV_CROSSPROMO_GAME_" + app->CPID());
    tipInfo->SetKey("QRV_CROSSPROMO_TIP_" + app->CPID());
    icon->SetTexture(Resources::Load<Texture>(pathIcon + app->CPID()));
    bg->SetTexture(Resources::Load<Texture>(pathBG + app->CPID()));
    // Must follow the background's SetTexture, because the fit is computed from that texture's
    // size.
    fitCanvas(owner->canvasSize());
}

void CrossPromotionView::fitCanvas(Vector2 canvas) {
    CoverCanvas(*bg, canvas);
    RectTransform::Require(*this)->SetSizeDelta(canvas);
}

// Polling lets an install or a claim show without any notification. Not installed gives reward and
// play; installed but unclaimed gives reward and claim; installed and claimed gives the tip and
// play.
void CrossPromotionView::Update() {
    if (!cpApp) return;
    const bool installed = cpApp->isAppInstalled();
    const bool claimed = cpApp->isClaimed();
    const bool showReward = !installed || !claimed;
    rewardRoot->SetActive(showReward);
    infoRoot->SetActive(!showReward);
    const bool canClaim = installed && !claimed;
    play->SetActive(!canClaim);
    claim->SetActive(canClaim);
}

// A page without a menu counts as blocked. Since setup assigns the app before the menu, passing
// this check also means that cpApp has been assigned.
bool CrossPromotionView::isBlocked() const { return !menu || menu->IsMenuTouchBlocked(); }

void CrossPromotionView::clicked() {
    if (isBlocked()) return;
    // Asked again at the click, so the choice between opening the game and opening its store does
    // not depend on the last frame's answer.
    if (cpApp->isAppInstalled()) {
        QRVTracking::Instance()->crossPromotionRun();
        cpApp->openApp();
        return;
    }
    QRVTracking::Instance()->crossPromotionInstall();
    cpApp->openAppStore();
}

void CrossPromotionView::clickedClaim() {
    if (isBlocked()) return;
    cpApp->onClaimed();
    QRVTipReward::show({{std::to_string(cpApp->Reward()), Atlas::GetCurrencySprite(/*isGem=*/true)}});
    QRVTracking::Instance()->crossPromotionClaim();
}

void MenuCrossPromotion::Awake() {
    Menu::Awake();
    // When a drag ends, the content snaps to the page that onValueChanged last found nearest.
    scrollView->onEndDrag += {this, [this] { showApp(currentIndex); }};
    coverCanvas();
    // addPage places pages by this width, so it must be measured before the loop.
    width = canvasSize().x;
    // The page and the dot are templates: the originals stay hidden, and addPage activates each
    // copy.
    crossPromotionView->GetGameObject()->SetActive(false);
    dotTemplate->GetGameObject()->SetActive(false);
    const std::vector<Ref<CrossPromotion::App>>& apps = QRVGame::Instance()->cross->crossPromotionApps();
    for (int index = 0; index < static_cast<int>(apps.size()); ++index) addPage(apps[index], index);
    scrollView->content->SetSizeDelta(Vector2(width * static_cast<float>(apps.size()), canvasSize().y));
    currentIndex = 0;
    maxIndex = static_cast<int>(apps.size()) - 1;
    // updateIndex returns early when the index is unchanged, so it would never light the first
    // dot; that is done here.
    if (!selectables.empty()) selectables.front()->setSelected(true);
    updateArrows();
}

void MenuCrossPromotion::coverCanvas() {
    const Handle<RectTransform> viewport = scrollView->Viewport();
    const Handle<RectTransform> menuRect = RectTransform::Require(*this);
    // Negating the menu's own offsets pushes the viewport out by as much as the menu is inset: a
    // minimum offset of (40, 0) becomes (-40, 0).
    viewport->SetOffsetMin(-menuRect->OffsetMin());
    viewport->SetOffsetMax(-menuRect->OffsetMax());
}

void MenuCrossPromotion::addPage(const Ref<CrossPromotion::App>& app, int index) {
    const Handle<CrossPromotionView> page = Instantiate(crossPromotionView, scrollView->content);
    page->GetGameObject()->SetName("Page" + std::to_string(index));
    page->GetGameObject()->SetActive(true);
    page->setup(app, this);
    RectTransform::Require(*page)->SetAnchoredPosition(Vector2(width * static_cast<float>(index), 0));
    pages.push_back(page);
    const Handle<Selectable> dot = Instantiate(dotTemplate, dotParent);
    dot->GetGameObject()->SetActive(true);
    // The dot receives a callback instead of a value, so blocking can be judged when it is needed.
    dot->setup(index, {this, [this] { return IsMenuTouchBlocked(); }});
    dot->clickedListener += {this, &MenuCrossPromotion::onDotClicked};
    selectables.push_back(dot);
}

void MenuCrossPromotion::onDotClicked(const Handle<Selectable>& dot) { showApp(dot->ID()); }

void MenuCrossPromotion::updateIndex(int index) {
    // Reset before the early return below, so even a small drag that stays on the same page
    // postpones the automatic turn.
    idleSeconds = 0;
    // With no apps maxIndex is -1, and std::clamp requires an upper bound no lower than its lower
    // one, hence the inner max.
    index = std::clamp(index, 0, std::max(maxIndex, 0));
    if (index == currentIndex) return;
    if (currentIndex < static_cast<int>(selectables.size())) selectables[currentIndex]->setSelected(false);
    if (index < static_cast<int>(selectables.size())) selectables[index]->setSelected(true);
    currentIndex = index;
}

void MenuCrossPromotion::showApp(int index) {
    // Leftover scroll momentum would otherwise carry the content away from the position set below.
    scrollView->StopMovement();
    updateIndex(index);
    const Handle<RectTransform> content = scrollView->content;
    // Uses currentIndex, not the argument, because updateIndex may have clamped it. At width 1080,
    // page 2 puts the content at x = -2160.
    content->SetAnchoredPosition(Vector2(-width * static_cast<float>(currentIndex), content->AnchoredPosition().y));
    updateArrows();
}

void MenuCrossPromotion::onValueChanged(Vector2 /*position*/) {
    // Scroll events may come before Awake has measured the width, which would mean dividing by
    // zero.
    if (width <= 0) return;
    // The content moves left as pages advance, hence the minus. At width 1080, x = -1700 gives
    // about 1.57 and so page 2. Only the index and dots follow here; the arrows are refreshed by
    // showApp.
    updateIndex(static_cast<int>(std::nearbyint(-scrollView->content->AnchoredPosition().x / width)));
}

void MenuCrossPromotion::updateArrows() {
    left->SetActive(currentIndex != 0);
    right->SetActive(currentIndex != maxIndex);
}

void MenuCrossPromotion::moveLeft() {
    if (IsMenuTouchBlocked()) return;
    // On the first page this asks for -1, which updateIndex clamps back to 0.
    showApp(currentIndex - 1);
}

void MenuCrossPromotion::moveRigth() {
    if (IsMenuTouchBlocked()) return;
    showApp(currentIndex + 1);
}

Vector2 MenuCrossPromotion::canvasSize() const { return RectTransform::Require(*this)->Size(); }

void MenuCrossPromotion::layOutPages() {
    // Stored first, since the positions below and showApp's scroll offset both use it.
    width = canvasSize().x;
    for (size_t index = 0; index < pages.size(); ++index) {
        pages[index]->fitCanvas(canvasSize());
        RectTransform::Require(*pages[index])->SetAnchoredPosition(Vector2(width * static_cast<float>(index), 0));
    }
    scrollView->content->SetSizeDelta(Vector2(width * static_cast<float>(pages.size()), canvasSize().y));
    // Puts the content back on the current page, whose offset changed with the width; it also
    // restarts the idle timer.
    showApp(currentIndex);
}

void MenuCrossPromotion::Update() {
    Menu::Update();
    // layOutPages stores the new width, so the layout runs once per change and not on every frame.
    if (canvasSize().x != width) layOutPages();
    idleSeconds += Time::Delta();
    // After the last page it wraps round to the first. showApp resets idleSeconds through
    // updateIndex, so the next turn is a full interval away.
    if (idleSeconds > intervalSeconds) showApp(currentIndex < maxIndex ? currentIndex + 1 : 0);
}

void MenuCrossPromotion::OnBackButtonClicked() {
    if (IsMenuTouchBlocked()) return;
    MenuManager::Instance()->backMain(SharkType::none);
}

}  // namespace QRV
