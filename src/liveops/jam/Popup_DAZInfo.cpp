/*
 * Shows the jam's worldwide progress and leads on to a run or to the event's link. Start fetches
 * the manager, draws the counter, bar and arrow, then sets up the Play button for the variant;
 * without a manager the layout stays as it was built. Pressing Play starts no run here: it closes
 * the popup, and the close callback passes the press on to the rewards popup.
 */
#include "liveops/jam/Popup_DAZInfo.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/Popup_GGJamRewards.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

REGISTER(Popup_DAZInfo) {
    FIELD(m_dazLayout);
    FIELD(m_4RovizLayout);
    FIELD(m_mangrove);
    FIELD(m_vacuum);
    FIELD(m_worldWideCounter);
    FIELD(m_worlWideFill);
    FIELD(m_worlwideFill4Roviz);
    FIELD(m_arrow);
    FIELD(m_acceptButton);
    FIELD(m_panelRight);
    OPTIONAL_FIELD(m_4RovizVisit);  // a partner's visit buttons, only with a partner
    OPTIONAL_FIELD(m_dazVisit);
    FIELD(m_worldWideTitle);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_Logo);
}

void Popup_DAZInfo::Start() {
    UIPopup::Start();
    m_dazManager = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
    if (!m_dazManager) return;
    ShowWorldwide();
    SetUpPlay();
}

void Popup_DAZInfo::ShowWorldwide() {
    // One value drives the bar and the arrow: at 0.25 the ocean bar is scaled to 0.25 in x, the
    // plain one is filled to 0.25, and the arrow stands at 100 on a track 400 high.
    const float progress = m_dazManager->GetWorldWideProgress();
    const bool ocean = m_dazManager->mIs4Roviz;
    m_dazLayout->SetActive(!ocean);
    m_mangrove->SetActive(!ocean);
    m_4RovizLayout->SetActive(ocean);
    m_vacuum->SetActive(ocean);
    // An optional field, so a layout without this button is valid.
    if (m_dazVisit) m_dazVisit->SetActive(!ocean);
    if (ocean) {
        const Vector3 scale = m_worlwideFill4Roviz->LocalScale();
        m_worlwideFill4Roviz->SetLocalScale({progress, scale.y, scale.z});
    } else {
        m_worlWideFill->SetFillAmount(progress);
    }
    const Ref<Localization> texts = Localization::instance();
    m_worldWideTitle->SetText(texts->Get(ocean ? "4O_INFO_MENU_PLANTED_WORLDWIDE" : "INFO_MENU_PLANTED_WORLDWIDE"));
    m_worldWideCounter->SetText(ToText(m_dazManager->WorldwideCount, "N0", texts->CurrentCultureInfo()));
    const Handle<RectTransform> track = RectTransform::Require(*m_arrow->GetTransform()->Parent());
    m_arrow->SetAnchoredPosition({m_arrow->AnchoredPosition().x, track->Height() * progress});
}

void Popup_DAZInfo::SetUpPlay() {
    if (!m_dazManager->mIs4Roviz) {
        m_acceptButton->SetActive(false);
        m_panelRight->SetActive(false);
        // With the right panel hidden, the body takes a fixed width of its own; content without a
        // Root child keeps its size.
        if (const Handle<Transform> root = Util::FindSubObjectTransform(Content(), "Root")) {
            const Handle<RectTransform> body = RectTransform::Require(*root);
            body->SetSize({kPlainBodyWidth, body->Height()});
        }
        return;
    }
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const SharkType shark = sharks->currentShark;
    // Play stays usable only when the current shark is not locked for play, is not a novelty
    // shark, and the manager allows it. If one of the three fails, the button stays visible but is
    // disabled below.
    if (!sharks->GetStats(shark)->m_progress.playLocked && !SharkStats::IsNoveltyShark(shark) &&
        m_dazManager->IsPlayButtonAvailable())
        return;
    // Input and look are set separately: this call stops the presses, and RenderAs_Disabled only
    // handles the appearance.
    if (const Handle<Button> play = m_acceptButton->GetComponentInChildren<Button>()) play->SetInteractable(false);
    if (const Handle<ButtonAddOns> look = m_acceptButton->GetComponentInChildren<ButtonAddOns>())
        look->RenderAs_Disabled();
}

void Popup_DAZInfo::OnButton_Play() {
    // Copied before SetOnCloseCallback replaces it, so whoever opened the popup still hears of the
    // close.
    const CloseCallback opener = UseCloseCallback;
    // The callback captures the copied opener and not this popup, so it can go without an owner.
    SetOnCloseCallback({kNoOwner, [opener](ECloseAction action) {
                            if (opener) opener(action);
                            // Looked up when the callback runs, after the opener's own callback.
                            // If the rewards popup is not the current one at that moment, the
                            // press has no further effect.
                            const Handle<Popup_GGJamRewards> rewards =
                                PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>();
                            if (rewards) rewards->OnButton_Play();
                        }});
    Close(ECloseAction::PopupXButton);
}

void Popup_DAZInfo::OnButton_Logo() {
    // The click is reported even when there is no link to open.
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::mangrove_SignIn, "main_menu");
    if (m_dazManager && m_dazManager->Link) Browser::Open(*m_dazManager->Link);
}
