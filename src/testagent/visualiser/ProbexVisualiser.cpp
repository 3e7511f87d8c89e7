/*
 * Runs a debug overlay whose parts work independently once created. One component opens and closes
 * the whole overlay by gesture, and a family of settings polls a toggle each frame and acts while
 * it is on. Others list the loaded scenes, move a side bar and draw name labels over UI elements.
 * The labels depend on an automator supplied by the game: Start asks it for types and makes one
 * toggle per type, Update collects matching components a few frames apart, and OnGUI draws what
 * was last collected. If that setup fails, the labels stay off while the other parts keep working.
 */
#include "testagent/visualiser/ProbexVisualiser.h"

#include <cmath>
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "testagent/agent/CommandLineHelper.h"
#include "testagent/agent/ReflectionHelper.h"

using engine::Handle;

namespace {

constexpr float kGestureSampleSeconds = 0.5f;

}  // namespace

void ProbexVisualiser::Awake() {
    engine::KeepAcrossScenes(Handle<engine::SceneThing>(this));
    // A copy is made only when none exists yet, and it takes its first visibility from
    // enabledDebug, so the overlay can start open.
    if (!visualiserInstance && visualiser) {
        visualiserInstance = engine::Instantiate(visualiser, GetTransform());
        visualiserInstance->SetActive(enabledDebug);
    }
    // Touches reach the game without asking: there is no separate touch support to switch on.
}

bool ProbexVisualiser::OpenGestureDown() {
    // A device with a touchscreen never reaches the keyboard test below. Each sample starts a new
    // wait, whether or not fingers were down, and the count must match exactly: with 5 configured,
    // 4 or 6 fingers do nothing.
    if (engine::Input::HasDevice(engine::DeviceKind::Touchscreen)) {
        waitForDelay = true;
        CallLater({this, &ProbexVisualiser::EndGestureWait}, kGestureSampleSeconds);
        return engine::Input::TouchCount() == fingersDownToOpen;
    }
    if (engine::Input::HasDevice(engine::DeviceKind::Keyboard)) return engine::Input::GetKeyDown(engine::Key::F10);
    return false;
}

void ProbexVisualiser::Update() {
    // During the wait the whole update is skipped, so a touch sample can flip the overlay at most
    // once per half second. EndGestureWait lifts the block.
    if (waitForDelay) return;
    if (OpenGestureDown()) enabledDebug = !enabledDebug;
    if (!visualiserInstance) return;
    visualiserInstance->SetActive(enabledDebug);
    if (!engine::EventSystem::Current())
        engine::Log::Error("Event system not found - visualiser won't respond to input");
}

void VisualiserSetting::Update() {
    if (toggle && toggle->IsOn()) OnToggled();
}

void FPSRenderManager::Update() {
    // The label's visibility is set before the base step, because OnToggled runs only while the
    // toggle is on and so could not hide the label. A missing toggle counts as off.
    if (FPS) FPS->GetGameObject()->SetActive(toggle && toggle->IsOn());
    VisualiserSetting::Update();
}

void FPSRenderManager::OnToggled() {
    if (!FPS) return;
    fpsFrameCount += 1;
    fpsDeltaTime += engine::Time::Delta();
    // The rate must be above zero. With the default of 2 updates per second the period is 0.5 s.
    const float period = 1 / fpsTextUpdatesPerSecond;
    if (fpsDeltaTime <= period) return;
    // Multiplying by 100 before rounding keeps two decimals: 31 frames in 0.51 s give 60.784,
    // shown as 60.78.
    const double rate = std::round(static_cast<double>(fpsFrameCount) / fpsDeltaTime * 100) / 100;
    FPS->SetText(engine::ToText(rate) + " FPS");
    fpsFrameCount = 0;
    // Only one period is taken off, so the time by which the last frame overshot counts towards
    // the next reading.
    fpsDeltaTime -= period;
}

void ConsoleRenderManager::Start() { Bind(); }

void ConsoleRenderManager::OnDestroy() { Unbind(); }

// Reached by two paths: each frame while the toggle is on, and from the toggle's change event. It
// reads the toggle again each time, so both paths agree.
void ConsoleRenderManager::OnToggled() { engine::DeveloperConsole::SetVisible(toggle && toggle->IsOn()); }

void ConsoleRenderManager::SetToggle(const Handle<engine::Toggle>& newToggle) {
    // The handler has to leave the old toggle before the field changes, and Bind then attaches it
    // to the new one. Calling this before Start is fine, since Start's Bind finds the toggle
    // already bound.
    Unbind();
    VisualiserSetting::SetToggle(newToggle);
    Bind();
}

// The base step runs only while the toggle is on, so the toggle's change also hides the console when it goes off.
void ConsoleRenderManager::Bind() {
    // A second call for the same toggle does nothing, which keeps the handler from being added
    // twice.
    if (!toggle || m_bound == toggle) return;
    m_bound = toggle;
    toggle->onValueChanged += {this, &ConsoleRenderManager::OnToggleChanged};
}

void ConsoleRenderManager::Unbind() {
    // Removal goes through m_bound, not toggle, because toggle may have been changed since the
    // handler was added.
    if (m_bound) m_bound->onValueChanged -= {this, &ConsoleRenderManager::OnToggleChanged};
    m_bound = nullptr;
}

void LoadedScenesRenderManager::OnEnable() {
    // Only the first enabling writes at once. After a later one, Update decides from the old
    // startTime whether a new list is due.
    if (m_started) return;
    m_started = true;
    startTime = engine::Time::Now();
    WriteScenes();
}

void LoadedScenesRenderManager::Update() {
    // The interval is counted from the last write: with the default of 3, a list written at 10 s
    // is replaced on the first frame after 13 s.
    if (engine::Time::Now() <= startTime + updateFrequency) return;
    WriteScenes();
    startTime = engine::Time::Now();
}

void LoadedScenesRenderManager::WriteScenes() {
    if (!loadedScenes) return;
    std::string text;
    for (const auto& scene : engine::Scenes::Loaded()) text += scene->Name() + "\n";
    loadedScenes->SetText(text);
}

void SideBarController::OnEnable() {
    if (!rt && button) rt = engine::RectTransform::Of(*button);
}

void SideBarController::OnDrag(const engine::PointerEvent& event) {
    if (!rt) return;
    const engine::Vector2 position = rt->AnchoredPosition();
    // Only the height changes, at one and a half times the pointer's movement: a drag of 10 moves
    // the button by 15.
    rt->SetAnchoredPosition({position.x, position.y + event.delta.y * 1.5f});
}

void SideBarController::ShowHideMenu() {
    if (!PanelMenu) return;
    const auto animator = PanelMenu->GetComponent<engine::Animator>();
    if (!animator) return;
    // The animator's own flag is the only record of whether the menu is open, so there is no
    // second copy to keep in step.
    animator->SetBool("showMenu", !animator->GetBool("showMenu"));
}

namespace Probex::GameSpecific {

std::shared_ptr<IUIAutomator> ProbexGameAutomator::GetUIAutomator() {
    throw OptionalImplementationException("UI automation has not been implemented.");
}

}  // namespace Probex::GameSpecific

void UIElementDebugRenderer::Start() {
    // One black pixel at 60 % opacity serves as the label background when no texture was assigned.
    if (!backgroundTexture) {
        engine::Bitmap pixel(1, 1);
        pixel.SetPixel(0, 0, engine::Color(0, 0, 0, 0.6f));
        backgroundTexture = engine::Texture::CreatePacked(pixel);
    }
    try {
        const auto automatorClass = Probex::Utilities::ReflectionHelper::DiscoverAutomationInAssemblies();
        if (!automatorClass) throw engine::NullError("No game automator class was found");
        uiAutomator = automatorClass->make()->GetUIAutomator();
        if (!uiAutomator) throw engine::NullError("The game automator gave no UI automator");
        for (const engine::TypeInfo* type : uiAutomator->ClickableTypes()) elementsToLookFor.push_back({type, nullptr});
        for (const engine::TypeInfo* type : uiAutomator->ExtraTypes()) elementsToLookFor.push_back({type, nullptr});
    } catch (const std::exception& error) {
        uiAutomator = nullptr;
        // The failure may come after some types were added, so the list is emptied too. Update
        // then finds no toggle that is on and does no more than clear the items.
        elementsToLookFor.clear();
        engine::Log::Error(engine::Format("Failed to get UI automator: {0}", error.what()));
        return;
    }
    if (!panel || !togglePrefab) {
        engine::Log::Error("Panel or Toggle Prefab is missing!");
        return;
    }
    for (UiElement& element : elementsToLookFor) {
        const auto entry = engine::Instantiate(togglePrefab, panel->GetTransform());
        element.toggle = entry->GetComponent<engine::Toggle>();
        // Switched off silently, so that setting up the panel does not fire the toggle's change
        // handlers.
        if (element.toggle) element.toggle->SetIsOnSilently(false);
        const std::string fullName(element.type->name);
        // Keeps what follows the last dot, so "Game.UI.Button" becomes "Button". Without a dot,
        // rfind gives npos, which wraps to 0 when 1 is added, and the whole name stays.
        const std::string shortName = fullName.substr(fullName.rfind('.') + 1);
        if (const auto text = entry->GetComponentInChildren<engine::Label>(engine::Inactive::Include)) {
            text->SetText(shortName);
        }
        entry->SetName(shortName + "_Toggle");
        entry->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    engine::ImmediateGui::OnGUI() += {this, &UIElementDebugRenderer::OnGUI};
    // Set only after subscribing, so OnDestroy removes the handler only if Start got this far.
    m_drawing = true;
}

void UIElementDebugRenderer::OnDestroy() {
    if (m_drawing) engine::ImmediateGui::OnGUI() -= {this, &UIElementDebugRenderer::OnGUI};
}

void UIElementDebugRenderer::CopyLabels() {
    const bool command = engine::Input::GetKey(engine::Key::LeftCtrl) || engine::Input::GetKey(engine::Key::LeftMeta);
    // Tests keys that are held, not just pressed, so the copy repeats on each frame while the
    // combination is down.
    if (!command || !engine::Input::GetKey(engine::Key::C)) return;
    engine::Log::Info("Copy of the element name");
    std::vector<std::optional<Probex::GameSpecific::RenderItem>> distinct;
    for (const auto& item : itemsToRender) {
        // Two items are equal only if both rectangle and text match, so elements with the same
        // text at different places each keep a line. The linear search keeps the first occurrence
        // and the order.
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    }
    itemsToRender = distinct;
    std::vector<std::string> texts;
    for (const auto& item : itemsToRender) texts.push_back(item ? item->text : std::string());
    engine::Input::SetClipboardText(engine::Text::Join("\n", texts));
}

void UIElementDebugRenderer::Update() {
    // Runs before the refresh below, so it copies the labels collected on an earlier frame.
    if (engine::Input::HasDevice(engine::DeviceKind::Keyboard)) CopyLabels();
    bool anyOn = false;
    for (const UiElement& element : elementsToLookFor) anyOn = anyOn || (element.toggle && element.toggle->IsOn());
    if (!anyOn) {
        itemsToRender.clear();
        return;
    }
    // The counter starts at the limit, so the first frame with a toggle on collects at once.
    // Refresh sets it to 0, after which four frames are skipped and the fifth collects again.
    if (frameCountForRender++ < FramesBetweenRender) return;
    Refresh();
}

void UIElementDebugRenderer::Refresh() {
    itemsToRender.clear();
    const auto own = GetTransform();
    for (const UiElement& element : elementsToLookFor) {
        if (!element.toggle || !element.toggle->IsOn() || !uiAutomator) continue;
        // This walks the components once for each type that is switched on, which is why Update
        // spaces the calls out. A component that matches two such types is offered to the
        // automator twice.
        for (const auto& component : engine::FindComponents<engine::Component>()) {
            if (!component->GetType().IsA(*element.type) || !component->IsActiveAndEnabled()) continue;
            // The overlay's own controls under this object are left out, or its toggles would be
            // labelled as well.
            if (component->GetTransform()->IsChildOf(own)) continue;
            if (auto item = uiAutomator->ProcessElement(*component, *element.type)) itemsToRender.push_back(item);
        }
    }
    frameCountForRender = 0;
}

void UIElementDebugRenderer::OnGUI() {
    engine::ImmediateGui::Style style = engine::ImmediateGui::Style::None();
    style.fontSize = 14;
    style.alignment = engine::ImmediateGui::TextAnchor::MiddleCenter;
    style.plain = true;
    style.stretchWidth = true;
    style.richText = true;
    engine::ImmediateGui::Style back = engine::ImmediateGui::Style::None();
    back.plain = true;
    back.background = backgroundTexture;
    for (const auto& item : itemsToRender) {
        if (!item) continue;
        // The box is drawn first so that the text lies on top of it.
        engine::ImmediateGui::Box(item->rectangle, "", back);
        engine::ImmediateGui::Label(item->rectangle, "<b>" + item->text + "</b>", style);
    }
}

REGISTER(ProbexVisualiser) {
    OPTIONAL_FIELD(visualiser);
    FIELD(fingersDownToOpen);
    FIELD(enabledDebug);
}
REGISTER(VisualiserSetting) { OPTIONAL_FIELD(toggle); }
REGISTER(FPSRenderManager) {
    OPTIONAL_FIELD(FPS);
    FIELD(fpsTextUpdatesPerSecond);
}
REGISTER(ConsoleRenderManager) {}
REGISTER(LoadedScenesRenderManager) {
    OPTIONAL_FIELD(loadedScenes);
    FIELD(updateFrequency);
}
REGISTER(SideBarController) {
    OPTIONAL_FIELD(PanelMenu);
    OPTIONAL_FIELD(button);
    MESSAGE(ShowHideMenu);
}
REGISTER(UIElementDebugRenderer) {
    OPTIONAL_FIELD(panel);
    OPTIONAL_FIELD(togglePrefab);
    OPTIONAL_FIELD(backgroundTexture);
}
