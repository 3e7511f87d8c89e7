#pragma once

#include <array>
#include <cstdint>

#include "foundation/Prelude.h"

namespace engine {
class AudioListener;
class Camera;
class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class RectTransform;
}  // namespace engine
class RemoteConfigManager;
class UIFontLoader;

/// Owns the user interface's screen space: its camera, its event system, and the layers into which every screen is
/// placed. It outlives scene loads, and a second one removes its own object. Its template is "GUIPrefabs/GUIRoot".
class GUIRoot : public Component {
public:
    CLASS_ENUM(EAspect, Aspect_4_3, Aspect_16_9, Aspect_16_10, Aspect_19_9);
    static constexpr int kNoTestGroup = -1;
    static constexpr int AB_TEST_EQUIP_BUTTON_CONTROL = 0;
    static constexpr int AB_TEST_EQUIP_BUTTON_A = 1;

    static Handle<GUIRoot> Instance() { return s_instance; }

    // Each of these copies a template to the end of a layer and returns the copy.
    Handle<GameObject> SetMenuLayer(const Handle<GameObject>& source, bool cleanLayer = true);
    Handle<GameObject> SetLoadingSpinnerLayer(const Handle<GameObject>& source);
    Handle<GameObject> AddToPopupLayer(const Handle<GameObject>& source, bool disableCanvasGroup = false);
    Handle<GameObject> AddToLoadingScreenLayer(const Handle<GameObject>& source);
    Handle<GameObject> instantiateOnMenuLayer(const Handle<GameObject>& source);
    Handle<GameObject> instantiateOnTouchLayer(const Handle<GameObject>& source);

    // Menus and the currency bar go at the end of the frame; popups and loading screens go at once.
    void CleanMenuLayer();
    void CleanPopupLayer();
    void CleanLoadingScreenLayer();
    void CleanCurrencyLayer();

    /// Shows or hides the busy spinner, and returns whether it was shown before.
    bool SetSpinner(bool enable);
    bool IsSpinnerEnabled() const;
    /// Whether the loading spinner is there, while it fades out too.
    bool HasLoadingSpinner() const;
    bool InteractableUI() const;
    void SetInteractableUI(bool interactable);
    void EnableAudioListener(bool enable);
    Handle<EventSystem> GetEventSystem() const { return m_eventSystem; }
    void EnableEventSystem(bool enable);

    Handle<Transform> GetLoadingScreenLayerTransform() const { return m_loadingScreenLayer; }
    /// The first child of the loading-screen layer, if any.
    Handle<Transform> topLayerChild() const;
    Vector3 GetMenuLayerScale() const;
    float GetHeight() const;
    EAspect GetAspect() const;

    // Margins are screen pixels.
    bool RectOutForLeft(const Handle<RectTransform>& rect, float margin) const;
    bool RectOutForRight(const Handle<RectTransform>& rect, float margin) const;
    bool ContainsRectTransform(const Handle<RectTransform>& rect, float margin) const;
    /// Whether a graphic takes hits at this screen point.
    bool RayCastUI(float x, float y);

    /// Insets both sides by the larger of the left and right margins; top and bottom are not applied.
    static void SetCutOutMargins(const Handle<Transform>& layer, const std::array<int16_t, 4>& margins);
    static void SetLeft(const Handle<RectTransform>& rect, float inset);
    static void SetRight(const Handle<RectTransform>& rect, float inset);
    static void SetTop(const Handle<RectTransform>& rect, float inset);
    static void SetBottom(const Handle<RectTransform>& rect, float inset);

    void ApplyRemoteConfig(RemoteConfigManager& provider);

    void SetDebugInputBlocking(bool enable);
    void OpenDebugPopup();
    void CloseDebugPopup();

    Handle<Transform> m_menusLayer;
    Handle<Transform> m_loadingSpinnerLayer;
    Handle<Transform> m_popupsLayer;
    Handle<Transform> m_loadingScreenLayer;
    Handle<GameObject> m_spinnerLayer;
    Handle<Transform> m_currencyLayer;
    Handle<Transform> m_debugLayer;
    Handle<EventSystem> m_eventSystem;
    Handle<GameObject> m_UIBlocker;
    Handle<RectTransform> m_canvasRect;
    Handle<Camera> m_uiCamera;
    Handle<UIFontLoader> FontLoader;
    Handle<CanvasGroup> m_menuCanvasGroup;
    Handle<CanvasGroup> m_canvasGroup;
    int m_abTestEquiButton = kNoTestGroup;

private:
    void Awake() override;
    void Start() override;

    void ChangeMargins();
    Vector2 ScreenPointOf(const Handle<RectTransform>& rect) const;

    static inline Handle<GUIRoot> s_instance;
    Handle<AudioListener> m_camAudioListener;
    Handle<Canvas> m_graphicRayCaster;
    Handle<GameObject> m_debugInputBlocker;
    Handle<GameObject> m_debugMenu;
    Vector3 rayCastPos{0, 0, 0};

    REGISTERED(GUIRoot, Component);
};
