/*
 * Keeps one UI root alive across scenes and places menus, popups, spinners and loading screens
 * under their own layers. Opening a popup can switch off input to the menu layer and fades the
 * currency bar; setting a menu or cleaning the popup layer brings both back. A separate blocker
 * object stops input to the interface as a whole. The remaining code answers questions about
 * screen position and aspect, insets the layers for display margins, and opens the debug menu.
 */
#include "ui/framework/GUIRoot.h"

#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"
#include "services/device/PlatformUtils.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIFontLoader.h"

namespace {

constexpr float kMarginDelay = 0.1f;
constexpr std::string_view kTouchLayer = "GUIRoot/Canvas/TouchLayer";
constexpr std::string_view kCurrencyLayer = "GUIRoot/Canvas/CurrencyLayer";

void DestroyChildren(const Handle<Transform>& layer) {
    for (const Handle<Transform>& child : layer->Children()) Destroy(child->GetGameObject());
}

void DestroyChildrenNow(const Handle<Transform>& layer) {
    for (const Handle<Transform>& child : layer->Children()) {
        // Destroying one child at once may take another with it, so each handle is checked before
        // use.
        if (child) DestroyImmediate(child->GetGameObject());
    }
}

}  // namespace

REGISTER(GUIRoot) {
    FIELD(m_menusLayer);
    FIELD(m_loadingSpinnerLayer);
    FIELD(m_popupsLayer);
    FIELD(m_loadingScreenLayer);
    FIELD(m_spinnerLayer);
    FIELD(m_currencyLayer);
    FIELD(m_debugLayer);
    FIELD(m_eventSystem);
    FIELD(m_UIBlocker);
    FIELD(m_debugInputBlocker);
    FIELD(m_canvasRect);
    FIELD(m_uiCamera);
    FIELD(m_menuCanvasGroup);
    FIELD(m_canvasGroup);
}

void GUIRoot::Awake() {
    // The first root wins. A later one takes itself away and returns before it touches the shared
    // handle.
    if (s_instance) {
        GetGameObject()->SetActive(false);  // so that its camera and event system never get a frame
        Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    GetGameObject()->SetName("GUIRoot");  // the layers are also found by path
    KeepAcrossScenes(this);
    SetSpinner(false);
    FontLoader = GetComponent<UIFontLoader>();
    m_camAudioListener = m_uiCamera->GetComponent<AudioListener>();
    // Inactive objects are searched too, so the canvas is found even if it is switched off at this
    // point.
    m_graphicRayCaster = GetComponentInChildren<Canvas>(Inactive::Include);
}

void GUIRoot::Start() {
    if (PlatformUtils::HasMargins()) CallLater({this, &GUIRoot::ChangeMargins}, kMarginDelay);
}

Handle<GameObject> GUIRoot::SetMenuLayer(const Handle<GameObject>& source, bool cleanLayer) {
    // Cleaning comes before the new menu is created, or the new menu would be removed along with
    // the old ones.
    if (cleanLayer) CleanMenuLayer();
    m_menuCanvasGroup->SetInteractable(true);
    CurrencyManager::Instance()->ShowCurrencyBar();
    return Instantiate(source, m_menusLayer);
}

Handle<GameObject> GUIRoot::SetLoadingSpinnerLayer(const Handle<GameObject>& source) {
    m_menuCanvasGroup->SetInteractable(true);
    return Instantiate(source, m_loadingSpinnerLayer);
}

Handle<GameObject> GUIRoot::AddToPopupLayer(const Handle<GameObject>& source, bool disableCanvasGroup) {
    // A missing template must fail before anything is switched off, or the menu would stay dead.
    if (!source) throw NullError("the template of a popup is missing");
    CurrencyManager::Instance()->FadeCurrencyBar();
    // The menu stays without input until SetMenuLayer, SetLoadingSpinnerLayer or CleanPopupLayer
    // switches it on again.
    if (disableCanvasGroup) m_menuCanvasGroup->SetInteractable(false);
    return Instantiate(source, m_popupsLayer);
}

Handle<GameObject> GUIRoot::AddToLoadingScreenLayer(const Handle<GameObject>& source) {
    return Instantiate(source, m_loadingScreenLayer);
}

Handle<GameObject> GUIRoot::instantiateOnMenuLayer(const Handle<GameObject>& source) {
    return Instantiate(source, m_menusLayer);
}

Handle<GameObject> GUIRoot::instantiateOnTouchLayer(const Handle<GameObject>& source) {
    // The path begins with the name that Awake gives this object, so renaming the root or the
    // layer breaks the lookup.
    return Instantiate(source, GameObject::Find(kTouchLayer)->GetTransform());
}

void GUIRoot::CleanMenuLayer() { DestroyChildren(m_menusLayer); }

void GUIRoot::CleanPopupLayer() {
    DestroyChildrenNow(m_popupsLayer);
    // The popup objects are gone by now, so the manager's stack is cleared as well; otherwise it
    // would still list them. The next two lines undo what AddToPopupLayer did to the menu and the
    // currency bar.
    PopupManager::Instance()->ClearPopupsStack();
    m_menuCanvasGroup->SetInteractable(true);
    CurrencyManager::Instance()->ShowCurrencyBar();
}

void GUIRoot::CleanLoadingScreenLayer() { DestroyChildrenNow(m_loadingScreenLayer); }

void GUIRoot::CleanCurrencyLayer() { DestroyChildren(GameObject::Find(kCurrencyLayer)->GetTransform()); }

bool GUIRoot::SetSpinner(bool enable) {
    // Read before the change, so that a caller can later put the spinner back as it was.
    const bool wasShown = IsSpinnerEnabled();
    m_spinnerLayer->SetActive(enable);
    return wasShown;
}

bool GUIRoot::IsSpinnerEnabled() const { return m_spinnerLayer->ActiveSelf(); }

bool GUIRoot::HasLoadingSpinner() const { return m_loadingSpinnerLayer->ChildCount() > 0; }

bool GUIRoot::InteractableUI() const { return !m_UIBlocker->ActiveSelf(); }

// The blocker is active exactly when the interface is not interactable, hence the negation here
// and in InteractableUI.
void GUIRoot::SetInteractableUI(bool interactable) { m_UIBlocker->SetActive(!interactable); }

void GUIRoot::EnableAudioListener(bool enable) { m_camAudioListener->SetEnabled(enable); }

void GUIRoot::EnableEventSystem(bool enable) { m_eventSystem->SetEnabled(enable); }

Handle<Transform> GUIRoot::topLayerChild() const {
    return m_loadingScreenLayer->ChildCount() > 0 ? m_loadingScreenLayer->GetChild(0) : nullptr;
}

Vector3 GUIRoot::GetMenuLayerScale() const { return m_menusLayer->LocalScale(); }

float GUIRoot::GetHeight() const { return RectTransform::Require(*m_menusLayer)->Height(); }

GUIRoot::EAspect GUIRoot::GetAspect() const {
    // Rounding to two decimals makes the limits below match exact ratios: 4:3 is 1.3333, which
    // would exceed 1.33 and count as 16:10, but rounds to 1.33. Likewise 16:9 is 1.7778 and
    // becomes 1.78. The invariant culture keeps the decimal sign the same in every locale.
    const float rounded = ParseFloat(ToText(m_uiCamera->Aspect(), "0.00", Culture::Invariant()));
    if (rounded <= 1.33f) return EAspect::Aspect_4_3;
    if (rounded <= 1.6f) return EAspect::Aspect_16_10;
    return rounded <= 1.78f ? EAspect::Aspect_16_9 : EAspect::Aspect_19_9;
}

Vector2 GUIRoot::ScreenPointOf(const Handle<RectTransform>& rect) const {
    return WorldToScreen(m_uiCamera, rect->Position());
}

bool GUIRoot::RectOutForLeft(const Handle<RectTransform>& rect, float margin) const {
    // Only the rectangle's position is tested, not its width, here and in the two tests below.
    // With a margin of 50, it counts as out once x is below -50.
    return ScreenPointOf(rect).x < -margin;
}

bool GUIRoot::RectOutForRight(const Handle<RectTransform>& rect, float margin) const {
    return ScreenPointOf(rect).x > margin + Screen::Size().x;
}

bool GUIRoot::ContainsRectTransform(const Handle<RectTransform>& rect, float margin) const {
    const Vector2 point = ScreenPointOf(rect);
    // The margin widens the screen on all sides: at 1920 pixels wide with a margin of 50, x must
    // lie between -50 and 1970, both ends excluded.
    const Vector2 limit = Screen::Size() + margin;
    return point.x > -margin && point.y > -margin && point.x < limit.x && point.y < limit.y;
}

bool GUIRoot::RayCastUI(float x, float y) {
    rayCastPos = {x, y, rayCastPos.z};
    const std::vector<Handle<Graphic>> raycastResults = m_graphicRayCaster->Raycast({x, y});
    return !raycastResults.empty();
}

void GUIRoot::ChangeMargins() {
    for (const Handle<Transform>& layer : {m_menusLayer, m_popupsLayer, m_currencyLayer}) {
        SetCutOutMargins(layer, PlatformUtils::GetMarginOffsets_LeftRightTopBottom());
    }
}

void GUIRoot::SetCutOutMargins(const Handle<Transform>& layer, const std::array<int16_t, 4>& margins) {
    const Handle<RectTransform> rect = RectTransform::Of(*layer);
    // The larger of the first two margins is applied to both sides, which keeps the layer centred:
    // 80 and 0 inset it by 80 left and right. The other two margins are not used, and an inset of
    // 0 leaves the layer as it is.
    const float inset = std::max(margins[0], margins[1]);
    if (!rect || inset <= 0) return;
    SetLeft(rect, inset);
    SetRight(rect, inset);
}

void GUIRoot::SetLeft(const Handle<RectTransform>& rect, float inset) {
    rect->SetOffsetMin({inset, rect->OffsetMin().y});
}

void GUIRoot::SetRight(const Handle<RectTransform>& rect, float inset) {
    // The maximum offset is measured from the right or top anchor, so moving that edge inwards
    // takes a negative value: an inset of 80 is stored as -80. SetTop does the same.
    rect->SetOffsetMax({-inset, rect->OffsetMax().y});
}

void GUIRoot::SetTop(const Handle<RectTransform>& rect, float inset) {
    rect->SetOffsetMax({rect->OffsetMax().x, -inset});
}

void GUIRoot::SetBottom(const Handle<RectTransform>& rect, float inset) {
    rect->SetOffsetMin({rect->OffsetMin().x, inset});
}

void GUIRoot::ApplyRemoteConfig(RemoteConfigManager& provider) {
    if (m_abTestEquiButton != kNoTestGroup) return;  // a player keeps the group first given
    // The control group is handed over as the default value.
    m_abTestEquiButton = provider.GetVariableInt("UI.AbTestEquipButton", AB_TEST_EQUIP_BUTTON_CONTROL);
}

void GUIRoot::SetDebugInputBlocking(bool enable) {
    if (m_debugInputBlocker->ActiveSelf() != enable) m_debugInputBlocker->SetActive(enable);
}

void GUIRoot::OpenDebugPopup() {
    // One debug menu at a time. The handle stays empty if the template is missing, so a later call
    // tries again.
    if (m_debugMenu) return;
    // Without a flow manager, the menu version is chosen.
    const bool inGame = Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
    const Handle<GameObject> source = Resources::Load<GameObject>(inGame ? "GUIPrefabs/DebugCheatsCanvasIngame"
                                                                         : "GUIPrefabs/DebugCheatsCanvasMenus");
    if (source) m_debugMenu = Instantiate(source, m_debugLayer);
}

// The handle is emptied before the object is destroyed, so OpenDebugPopup can open a new menu
// straight away.
void GUIRoot::CloseDebugPopup() { Destroy(std::exchange(m_debugMenu, nullptr)); }
