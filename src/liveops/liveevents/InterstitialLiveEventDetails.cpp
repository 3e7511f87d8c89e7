/*
 * Builds a page about the current live event and gives the screen back when it closes. Awake
 * widens the page, hides the currency display and stops the popup underneath from reacting to the
 * back button, remembering both earlier states. The first OnEnable fills in the texts and places
 * the models, choosing the target's row from a table. Closing by tap, key or back button goes
 * through OnTab_Screen, which restores the popup's flag and destroys the page; OnDestroy then sees
 * to the currency display.
 */
#include "liveops/liveevents/InterstitialLiveEventDetails.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

namespace {

// These are path prefixes, not whole paths: the shark and accessory ones are completed with the
// required shark's enum name, the target one with a row's templateName.
constexpr const char* kSharkTemplates = "Prefabs/LiveEventsTargets/Players/PF_LiveEventShark";
constexpr const char* kAccessoryTemplates = "Prefabs/LiveEventsTargets/Accessories/PF_LiveEventSharkAccessory";
constexpr const char* kTargetTemplates = "Prefabs/LiveEventsTargets/Targets/";

/// One row of the targets, tried in order.
struct DetailsTarget {
    bool (*matches)(const Tarvo::LiveEvent&);
    const char* textId;
    const char* templateName;
};

bool EatsSpecies(const Tarvo::LiveEvent& event, TypeAttributes::Species species) {
    return event.IsEnemyTypeEvent() && event.TargetEnemySpecies() == species;
}

bool EatsType(const Tarvo::LiveEvent& event, std::string_view type) {
    return event.IsEnemyTypeEvent() && event.TargetEnemyType() == type;
}

// The first match wins, so the order decides. An ENEMY_TIME_MIN event is both an enemy event and a
// time event; standing before the time row, the enemy rows show its prey, and it falls through to
// the time picture only if none of them fits. The mine rows likewise precede the hazard row, so a
// mine keeps its own picture even when its species is hazard.
constexpr DetailsTarget kDetailsTargets[] = {
    {[](const Tarvo::LiveEvent& e) { return e.IsCoinsEvent(); }, "FE_POPUP_IAP_COINS", "PF_LiveEventTargetGoldCoin"},
    {[](const Tarvo::LiveEvent& e) { return EatsSpecies(e, TypeAttributes::Species::fish); }, "FE_EVENT_SPECIES_FISH",
     "PF_LiveEventTargetFish"},
    {[](const Tarvo::LiveEvent& e) { return EatsSpecies(e, TypeAttributes::Species::human); }, "FE_EVENT_SPECIES_HUMAN",
     "PF_LiveEventTargetHuman"},
    {[](const Tarvo::LiveEvent& e) { return EatsType(e, "mine"); }, "FE_EVENT_ENEMY_MINE", "PF_LiveEventTargetMine"},
    {[](const Tarvo::LiveEvent& e) { return EatsType(e, "megaMine"); }, "FE_STATS_MUSEUM_MEGA_MINE",
     "PF_LiveEventTargetMegaMine"},
    {[](const Tarvo::LiveEvent& e) { return EatsSpecies(e, TypeAttributes::Species::hazard); },
     "FE_EVENT_SPECIES_HAZARD", "PF_LiveEventTargetHazard"},
    {[](const Tarvo::LiveEvent& e) { return EatsType(e, "star"); }, "FE_EVENT_ENEMY_STAR", "PF_LiveEventTargetStar"},
    {[](const Tarvo::LiveEvent& e) { return EatsSpecies(e, TypeAttributes::Species::sharkInvader); },
     "FE_EVENT_SPECIES_SHARKINVADER", "PF_LiveEventTargetSharkInvader"},
    {[](const Tarvo::LiveEvent& e) { return EatsSpecies(e, TypeAttributes::Species::boat); }, "FE_EVENT_SPECIES_BOAT",
     "PF_LiveEventTargetBoat"},
    {[](const Tarvo::LiveEvent& e) { return e.IsTimeEvent(); }, "IG_HUD_TIME", "PF_LiveEventTargetTime"},
    {[](const Tarvo::LiveEvent& e) { return e.IsPointsEvent(); }, "IG_HUD_POINTS", "PF_LiveEventTargetScore"},
};

std::string DetailsText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER(InterstitialLiveEventDetails) {
    FIELD(m_description);
    FIELD(m_sharkPanel);
    FIELD(m_sharkName);
    FIELD(m_sharkTransform);
    FIELD(m_targetPanel);
    FIELD(m_targetName);
    FIELD(m_targetTransform);
    FIELD(m_itemPanel);
    OPTIONAL_FIELD(m_itemName);
    OPTIONAL_FIELD(m_itemTransform);
    MESSAGE(OnTab_Screen);
}

void InterstitialLiveEventDetails::Awake() {
    if (PlatformUtils::HasMargins()) {
        const PlatformUtils::Margins& margins = PlatformUtils::GetMarginOffsets_LeftRightTopBottom();
        const Handle<RectTransform> rect = RectTransform::Require(*GetGameObject());
        // The signs push both edges outwards: margins of 40 left and 30 right give offsets of -40
        // and 30, so the page also covers the side margins. The vertical offsets stay as they are.
        rect->SetOffsetMin({-static_cast<float>(margins[0]), rect->OffsetMin().y});
        rect->SetOffsetMax({static_cast<float>(margins[1]), rect->OffsetMax().y});
    }
    const Handle<CurrencyManager> currency = CurrencyManager::Instance();
    // The state has to be read before the hide below, or OnDestroy would find it recorded as off
    // and never turn the display on again.
    m_wasUICurrencyEnabled = currency && currency->isUICurrencyEnabled();
    if (currency) currency->HideUICurrency();
    m_currentPopup = PopupManager::Instance()->GetCurrentPopup();
    if (m_currentPopup) {
        // The popup's own setting is saved before it is overridden, since OnTab_Screen puts this
        // value back and the popup may have been ignoring the button already.
        m_popupIgnoreBackButton = m_currentPopup->m_ignoreDeviceBackButton;
        m_currentPopup->m_ignoreDeviceBackButton = true;
    }
}

void InterstitialLiveEventDetails::OnEnable() {
    // The exchange lets only the first enable through. Filling the page again would instantiate
    // second copies of the models on the same anchors.
    if (std::exchange(m_shown, true)) return;
    ShowEvent();
}

void InterstitialLiveEventDetails::ShowEvent() {
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    // With no current event the page keeps its texts and panels as they were built, and can still
    // be closed.
    if (!event) return;
    m_description->SetText(event->GetLocalisedDescription());
    if (event->HasSharkRequirement()) {
        Place(Concat(kSharkTemplates, EnumName(event->RequiredShark())), m_sharkTransform);
        m_sharkName->SetText(SharkStats::OfRoot()->GetStats(event->RequiredShark())->LocalisedShortName());
    } else {
        m_sharkPanel->SetActive(false);
    }
    if (event->HasAccessoryRequirement()) {
        // The accessory takes the shark's place, and its picture is named after the required shark, which is none.
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(event->RequiredAccessory())) {
            Place(Concat(kAccessoryTemplates, EnumName(event->RequiredShark())), m_sharkTransform);
            m_sharkName->SetText(item->LocalisedName());
        }
    } else {
        m_itemPanel->SetActive(false);
    }
    ShowTarget(*event);
}

void InterstitialLiveEventDetails::ShowTarget(const Tarvo::LiveEvent& event) {
    for (const DetailsTarget& target : kDetailsTargets) {
        if (!target.matches(event)) continue;
        Place(std::string(kTargetTemplates) + target.templateName, m_targetTransform);
        m_targetName->SetText(DetailsText(target.textId));
        return;
    }
    // No row fits, so the whole panel goes rather than showing a name and picture that belong to
    // no target.
    m_targetPanel->SetActive(false);
}

void InterstitialLiveEventDetails::Place(std::string_view templatePath, const Handle<Transform>& anchor) {
    // A template that doesn't load leaves the anchor empty; the callers still set the name beside
    // it.
    if (const Handle<GameObject> source = Resources::Load<GameObject>(templatePath)) Instantiate(source, anchor);
}

void InterstitialLiveEventDetails::Update() {
    const Handle<InputManager> input = InputManager::Instance();
    if ((input && input->IsCancelDown()) || Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Enter) ||
        Input::GetKeyDown(Key::NumpadEnter))
        OnTab_Screen();
}

// The flag is restored first because DestroyImmediate ends this object during the call. Nothing
// after it, here or in the callers, may touch a member.
void InterstitialLiveEventDetails::OnTab_Screen() {
    if (m_currentPopup) m_currentPopup->m_ignoreDeviceBackButton = m_popupIgnoreBackButton;
    DestroyImmediate(GetGameObject());
}

bool InterstitialLiveEventDetails::BackButtonPressed() {
    OnTab_Screen();
    return true;
}

// The display is turned on only if it was on when the page opened, so a page opened over a hidden
// display leaves it hidden. The currency bar is asked for separately, and only when no popup is
// showing.
void InterstitialLiveEventDetails::OnDestroy() {
    const Handle<CurrencyManager> currency = CurrencyManager::Instance();
    if (!currency) return;
    if (m_wasUICurrencyEnabled) currency->EnableUICurrency();
    if (!PopupManager::Instance()->IsPopupShowing()) currency->ShowCurrencyBar();
}
