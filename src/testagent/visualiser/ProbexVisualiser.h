#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventHandlers.h"

/// The overlay for people who watch or prepare automated tests: five fingers or F10 show and hide it.
class ProbexVisualiser : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// Whether the open gesture happened this frame. With a touchscreen, the fingers are counted at most every half
    /// second; otherwise F10 counts on the frame it goes down, so a held key flips the overlay once.
    bool OpenGestureDown();

    void EndGestureWait() { waitForDelay = false; }

    engine::Handle<engine::GameObject> visualiser;
    int fingersDownToOpen = 5;
    bool enabledDebug = false;
    engine::Handle<engine::GameObject> visualiserInstance;
    bool waitForDelay = false;

    REGISTERED(ProbexVisualiser, Component);
};

/// One settings switch of the overlay; while its toggle is on, `OnToggled` runs each frame.
class VisualiserSetting : public engine::Component {
public:
    void Update() override;
    virtual void OnToggled() {}
    virtual void SetToggle(const engine::Handle<engine::Toggle>& newToggle) { toggle = newToggle; }

    engine::Handle<engine::Toggle> toggle;

    REGISTERED(VisualiserSetting, Component);
};

/// The frame-rate read-out, shown while its toggle is on.
class FPSRenderManager : public VisualiserSetting {
public:
    void Update() override;
    void OnToggled() override;

    engine::Handle<engine::Label> FPS;
    float fpsFrameCount = 0;
    float fpsDeltaTime = 0;
    float fpsTextUpdatesPerSecond = 2;

    REGISTERED(FPSRenderManager, VisualiserSetting);
};

/// Shows the engine's developer console while its toggle is on and hides it when the toggle goes off.
class ConsoleRenderManager : public VisualiserSetting {
public:
    void Start() override;
    void OnDestroy() override;
    void OnToggled() override;
    void SetToggle(const engine::Handle<engine::Toggle>& newToggle) override;

private:
    void Bind();
    void Unbind();
    void OnToggleChanged(bool) { OnToggled(); }
    engine::Handle<engine::Toggle> m_bound;

    REGISTERED(ConsoleRenderManager, VisualiserSetting);
};

/// The names of the loaded scenes, written again every few seconds.
class LoadedScenesRenderManager : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void WriteScenes();

    engine::Handle<engine::Label> loadedScenes;
    float updateFrequency = 3;
    float startTime = 0;

private:
    bool m_started = false;

    REGISTERED(LoadedScenesRenderManager, Component);
};

/// A side-bar button that can be dragged up and down and slides the overlay's menu in and out.
class SideBarController : public engine::Component, public engine::DragHandler {
public:
    void OnEnable() override;
    void OnDrag(const engine::PointerEvent& event) override;
    void ShowHideMenu();

    engine::Handle<engine::GameObject> PanelMenu;
    engine::Handle<engine::GameObject> button;
    engine::Handle<engine::RectTransform> rt;

    REGISTERED(SideBarController, Component);
};

namespace Probex::GameSpecific {

/// Where and how to label one element on screen, in the immediate-mode GUI's coordinates.
struct RenderItem {
    engine::Rect rectangle;
    std::string text;

    bool operator==(const RenderItem&) const = default;
};

/// What a game tells the label renderer about its UI.
class IUIAutomator {
public:
    virtual ~IUIAutomator() = default;
    virtual std::vector<const engine::TypeInfo*> ClickableTypes() = 0;
    virtual std::vector<const engine::TypeInfo*> ExtraTypes() = 0;
    virtual engine::Handle<engine::Camera> GetUICamera() = 0;
    virtual std::optional<RenderItem> ProcessElement(engine::Component& element, const engine::TypeInfo& type) = 0;
};

/// The base of a game's automator; a game that wants element labels derives from it.
class ProbexGameAutomator {
public:
    virtual ~ProbexGameAutomator() = default;
    /// The base has none: it throws `OptionalImplementationException`.
    virtual std::shared_ptr<IUIAutomator> GetUIAutomator();
};

}  // namespace Probex::GameSpecific

/// Labels the elements of the types that its side panel switches on, so that a test's author can see what to name.
class UIElementDebugRenderer : public engine::Component {
public:
    struct UiElement {
        const engine::TypeInfo* type = nullptr;
        engine::Handle<engine::Toggle> toggle;
    };

    static constexpr int FramesBetweenRender = 4;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI();

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> togglePrefab;
    std::vector<UiElement> elementsToLookFor;
    std::vector<std::optional<Probex::GameSpecific::RenderItem>> itemsToRender;
    int frameCountForRender = 4;
    engine::Ref<engine::Texture> backgroundTexture;
    std::shared_ptr<Probex::GameSpecific::IUIAutomator> uiAutomator;

private:
    void CopyLabels();
    void Refresh();
    bool m_drawing = false;

    REGISTERED(UIElementDebugRenderer, Component);
};
