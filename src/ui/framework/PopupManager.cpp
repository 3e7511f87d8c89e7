/*
 * Opens and closes popups on the layers of the GUI root and keeps two stacks of open ones, one for
 * ordinary popups and one for Stelwin popups. Placing a popup turns its type into a resource path,
 * loads the template and clears the selection; the show handlers then cover or hide what lies
 * below and push the new popup. Closing takes it off its stack, destroys it and brings back what
 * it covered. Ordinary popups also give the focus back and run their close callback, while the
 * Stelwin path wakes the menu itself.
 */
#include "ui/framework/PopupManager.h"

#include "app/boot/App.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/ReportedError.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/input/TarvoControllerMapper.h"
#include "services/device/PlatformUtils.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UIMenu.h"
#include "ui/framework/UINotification.h"

namespace {

// Holds the types whose template does not follow the common pattern. A type without an entry gets
// `POPUPS_PATH`, "Popup_" and its own name, so `IAP_TopUp` ends in "Popup_IAP_TopUp". A new type
// needs an entry when its prefab lies elsewhere or is named otherwise.
const std::map<EPopupType, std::string_view> kOtherPaths = {
    {EPopupType::MessagePopup, "UIPrefabs/Popups/Popup_Message"},
    {EPopupType::IAP, "UIPrefabs/Popups/Popup_IAP_Store"},
    {EPopupType::DebugAskUserToLogin, "UIPrefabs/Popups/DEBUG/Debug_Popup_AskUserToLogin"},
    {EPopupType::SummerCelebration, "StelwinFile/Arts/Ui/Prefabs/SummerCelebration"},
    {EPopupType::DoubleEleven, "StelwinFile/Arts/Ui/Prefabs/Firstcharge"},
    {EPopupType::FirstRecharge, "StelwinFile/Arts/Ui/Prefabs/NewFirstcharge"},
    {EPopupType::AssistancePackage, "StelwinFile/Arts/Ui/Prefabs/AssistanceGift"},
    {EPopupType::DragonFishPackage, "StelwinFile/Arts/Ui/Prefabs/ItemGift"},
    {EPopupType::ComPopupTip, "StelwinFile/Arts/Ui/Prefabs/announcement"},
    {EPopupType::NewSharkTip, "StelwinFile/Arts/Ui/Prefabs/NewShark"},
    {EPopupType::NewSharkChouJiang, "StelwinFile/Arts/Ui/Prefabs/NewRandomShark"},
    {EPopupType::NewSharkRandomGames, "StelwinFile/Arts/Ui/Prefabs/QRVNewRandomPack"},
    {EPopupType::NationalDayCelebration, "StelwinFile/Arts/Ui/Prefabs/ZhongqiuCelebration"},
    {EPopupType::Midautumn, "StelwinFile/Arts/Ui/Prefabs/Midautumn"},
    {EPopupType::Pirate, "StelwinFile/Arts/Ui/Prefabs/Pirate"},
};

Handle<EventSystem> Events() { return GUIRoot::Instance()->GetEventSystem(); }

/// A popup is either hidden by the one above it, or left visible but frozen.
void SetCovered(const Handle<UIPopup>& popup, bool covered, bool byHiding) {
    // The first popup to open has no other below it, so null is an ordinary input here.
    if (!popup) return;
    // Covering and uncovering must use the same mode, which is why both callers read it from
    // `m_hideLastPopup` of the upper popup. If they differed, a popup hidden by `SetActive(false)`
    // would merely have its controls enabled and stay invisible.
    if (byHiding) {
        popup->GetGameObject()->SetActive(!covered);
    } else {
        popup->ActivateSelectables(!covered);
        popup->SetEnabled(!covered);
    }
}

/// `source` comes from `GetPopupTemplate`, which has logged a missing one: the open fails here, before anything is
/// switched off, and adds no second error line.
Handle<GameObject> Place(const Handle<GameObject>& source, int layerIndex, bool disableMenu) {
    if (!source) throw ReportedError("the template of a popup is missing");
    const Handle<GUIRoot> root = GUIRoot::Instance();
    // Any index other than `kPopupLayer` means the loading screen layer, and there `disableMenu`
    // has no effect.
    return layerIndex == PopupManager::kPopupLayer ? root->AddToPopupLayer(source, disableMenu)
                                                   : root->AddToLoadingScreenLayer(source);
}

void Remove(const Handle<GameObject>& popup) {
    // The pause stack lets go of the popup while the object still exists; destroying comes last.
    App::RemoveFromPauseStack(popup);
    Destroy(popup);
}

}  // namespace

std::string PopupManager::GetPopupTemplateName(EPopupType popupType) {
    // Pause is settled before the table is searched, because its path depends on the device. A PC
    // that runs Android shares the console template.
    if (popupType == EPopupType::Pause) {
        const PlatformUtils& platform = PlatformUtils::Instance();
        return Concat(POPUPS_PATH,
                      platform.IsConsole || platform.IsAndroidPC ? "Popup_Pause_console" : "Popup_Pause_mobile");
    }
    const auto other = kOtherPaths.find(popupType);
    return other != kOtherPaths.end() ? std::string(other->second) : Concat(POPUPS_PATH, "Popup_", popupType);
}

Handle<GameObject> PopupManager::GetPopupTemplate(EPopupType popupType) {
    const std::string path = GetPopupTemplateName(popupType);
    const Handle<GameObject> source = Resources::Load<GameObject>(path);
    if (!source) ZQ::Popups.Error(Concat("Prefab for Popup '", popupType, "' NOT FOUND: '", path, ".prefab'"));
    return source;
}

void PopupManager::ReportWrongClass(EPopupType popupType) { Debug::LogError(EnumName(popupType)); }

// Remembers the selected button on the layer about to be covered, which is the top popup or,
// without one, the current menu. `OnClosePopup` reads it back from there.
void PopupManager::SaveCoveredFocus() {
    Handle<UIJoystickLayer> covered = TopPopup();
    if (!covered) covered = MenuManager::Instance()->GetCurrentMenu();
    if (covered) covered->SetButtonFocusForJoystick(Events()->Selected());
}

Handle<GameObject> PopupManager::PlacePopup(EPopupType popupType, int layerIndex) {
    // This must come before the selection is cleared, or null would be remembered as the focus,
    // and before the new popup is pushed, or the focus would be stored on the wrong layer.
    SaveCoveredFocus();
    Events()->SetSelected(nullptr);
    return Place(GetPopupTemplate(popupType), layerIndex, UIJoystickLayer::UsesFocus());
}

Handle<UIPopup> PopupManager::TopPopup() const {
    // A handle tests false once its object is destroyed, and such entries can stay in the stack
    // until the next close. The search therefore runs from the newest entry down to the first live
    // one.
    for (auto popup = m_openedPopups.rbegin(); popup != m_openedPopups.rend(); ++popup) {
        if (*popup) return *popup;
    }
    return nullptr;
}

bool PopupManager::IsPopupShowing() const {
    // The notification object is kept and reused, so its existence says nothing; it counts while
    // it is active. Stelwin popups are not counted here.
    return !m_openedPopups.empty() || (m_notification && m_notification->GetGameObject()->ActiveSelf());
}

void PopupManager::OnShowPopup(const Handle<UIPopup>& popup) {
    // Covering comes before the push. Afterwards `TopPopup` would return the new popup, which
    // would then freeze or hide itself.
    SetCovered(TopPopup(), true, popup->m_hideLastPopup);
    m_openedPopups.push_back(popup);
}

void PopupManager::OnClosePopup(ECloseAction closeAction, Ref<UIPopup> popup) {
    // Besides the closing popup this sweeps out entries whose popup is already gone, so that the
    // emptiness tests below count live popups.
    std::erase_if(m_openedPopups, [&](const Handle<UIPopup>& entry) { return !entry || entry == popup.Get(); });
    Remove(popup->GetGameObject());

    Handle<GameObject> focus;
    if (const Handle<UIPopup> uncovered = TopPopup()) {
        SetCovered(uncovered, false, popup->m_hideLastPopup);
        focus = uncovered->ButtonFocusForJoystick();
    } else {
        if (const auto menu = MenuManager::Instance()->GetCurrentMenu()) focus = menu->ButtonFocusForJoystick();
        // Both kinds of popup can lie on the popup layer, so it is cleaned only when neither stack
        // has a live entry left.
        std::erase(m_stelwinopenedPopups, nullptr);
        if (m_stelwinopenedPopups.empty()) GUIRoot::Instance()->CleanPopupLayer();
    }
    // The focus returns before the close callback runs. If the callback opens another popup
    // through `PlacePopup`, `SaveCoveredFocus` then finds the right button selected.
    if (focus) Events()->SetSelected(focus);

    // It may read the popup, whose memory `popup` keeps. Dropping it afterwards frees a popup that it holds.
    std::exchange(popup->UseCloseCallback, nullptr)(closeAction);
    // The menu and the stack are read after the callback, which may have changed the menu or
    // opened another popup. In the latter case the menu is not told that the popups are closed.
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    if (m_openedPopups.empty() && menu) menu->OnPopupsClosed();
}

void PopupManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    // The present value is passed as the fallback. `OpenIAPTopUp` uses the flag to choose between
    // the small top-up popup and the full store.
    mPopupTopUpEnabled = provider.GetVariableBoolean("Popups.PopupTopUp.Enabled", mPopupTopUpEnabled);
}

Handle<GameObject> PopupManager::PlaceStelwinPopup(EPopupType popupType, int layerIndex) {
    Events()->SetSelected(nullptr);
    // As under the other popups, the keyboard must not reach the menu below, or its arrows and Enter work a menu that
    // cannot be seen.
    const Handle<TarvoControllerMapper> mapper = TarvoControllerMapper::Instance();
    const bool disableMenu = (mapper && mapper->HasJoypadConnected()) || UIJoystickLayer::UsesFocus();
    const Handle<GameObject> object = Place(GetPopupTemplate(popupType), layerIndex, disableMenu);
    object->GetComponent<StelwinUIPopup>()->mPopupType = popupType;
    return object;
}

Handle<StelwinUIPopup> PopupManager::StelwinOpenPopup(EPopupType popupType) {
    const Handle<StelwinUIPopup> popup = StelwinGetPopup(popupType);
    popup->ShowPopup();
    return popup;
}

Handle<StelwinUIPopup> PopupManager::StelwinOpenTop(EPopupType popupType) {
    // "announcement" is the template name of `ComPopupTip`, and an instantiated copy carries
    // "(Clone)" after its name. While one is on this layer, no type is opened and the caller gets
    // null, which it must check for.
    if (GUIRoot::Instance()->GetLoadingScreenLayerTransform()->Find("announcement(Clone)")) return nullptr;
    const Handle<StelwinUIPopup> popup = StelwinGetTop(popupType);
    popup->ShowPopup();
    return popup;
}

Handle<StelwinUIPopup> PopupManager::TopStelwinPopup() const {
    return m_stelwinopenedPopups.empty() ? nullptr : m_stelwinopenedPopups.back();
}

void PopupManager::OnShowStelwinPopup(const Handle<StelwinUIPopup>& popup) {
    // Objects that are already inactive are not recorded, so closing a popup shows just what that
    // popup hid. If B opens over A and C over B, then B holds A and C holds only B; closing C
    // shows B and leaves A hidden until B closes.
    const auto hide = [&](const Handle<Component>& other) {
        if (!other || !other->GetGameObject()->ActiveSelf()) return;
        other->GetGameObject()->SetActive(false);
        m_hiddenByStelwinPopup[popup].push_back(other->GetGameObject());
    };
    if (!popup->noAffectedOther()) {
        std::ranges::for_each(m_stelwinopenedPopups, hide);
        std::ranges::for_each(m_openedPopups, hide);
    }
    // The push follows the hiding, or the popup would hide itself.
    m_stelwinopenedPopups.push_back(popup);
}

void PopupManager::OnCloseStelwinPopup(const Handle<StelwinUIPopup>& popup) {
    std::erase(m_stelwinopenedPopups, popup);
    Remove(popup->GetGameObject());
    // Taking the entry out of the map also ends its record. A popup that affected no other has no
    // entry, and objects destroyed in the meantime are skipped.
    if (const auto hidden = m_hiddenByStelwinPopup.extract(popup)) {
        for (const Handle<GameObject>& object : hidden.mapped()) {
            if (object) object->SetActive(true);
        }
    }
    // The popup layer is not cleaned on this path, so nothing else would wake the menu.
    if (m_openedPopups.empty() && m_stelwinopenedPopups.empty())
        GUIRoot::Instance()->m_menuCanvasGroup->SetInteractable(true);
    CurrencyManager::Instance()->ShowCurrencyBar();
}
