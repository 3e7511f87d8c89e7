#pragma once

#include "debug/panel/DebugPanelInstaller.h"

struct GulpySharkLog;
namespace engine {
class InputAction;
}

namespace MorvaneDebugPanel {

class ActionsContainerPopup;
class ButtonActionsContainerDebugAction;
class ButtonConsoleDebugActionWidget;
class ButtonActionsContainerDebugActionWidget;
class ButtonDebugActionWidget;
class ButtonLargeInfoDebugActionWidget;
class ButtonListSelectorDebugActionWidget;
class DynamicInfoDebugActionWidget;
class ElementListSelectorDebugActionWidget;
class FloatSelectorDebugActionWidget;
class InfoDebugActionWidget;
class IntSelectorDebugActionWidget;
class LongSelectorDebugActionWidget;
class ToggleDebugActionWidget;

/// Sets the debug panel up for the whole time the game runs: the templates of its rows, the inputs that show and
/// hide it, and the general sections. Only `Install` does any of it.
class InitialDebugPanelInstaller : public DebugPanelComponentInstaller {
public:
    void Install() override;
    void TogglePanel();
    static std::string GulpySharkLogToPrettyLog(const GulpySharkLog& log);
    /// The frame rate's line, coloured by how smooth it is.
    static std::string FramesPerSecondText(int framesPerSecond);

    Handle<MorvaneDebugPanel::ButtonDebugActionWidget> ButtonDebugActionWidgetPrefab;
    Handle<MorvaneDebugPanel::InfoDebugActionWidget> InfoDebugActionWidget;
    Handle<MorvaneDebugPanel::DynamicInfoDebugActionWidget> DynamicInfoDebugActionWidget;
    Handle<MorvaneDebugPanel::ToggleDebugActionWidget> ToggleDebugActionWidget;
    Handle<MorvaneDebugPanel::IntSelectorDebugActionWidget> IntSelectorDebugActionWidget;
    Handle<MorvaneDebugPanel::LongSelectorDebugActionWidget> LongSelectorDebugActionWidget;
    Handle<MorvaneDebugPanel::FloatSelectorDebugActionWidget> FloatSelectorDebugActionWidget;
    Handle<MorvaneDebugPanel::ButtonListSelectorDebugActionWidget> ButtonListSelectorDebugActionWidget;
    Handle<MorvaneDebugPanel::ElementListSelectorDebugActionWidget> ElementListSelectorDebugActionWidget;
    Handle<MorvaneDebugPanel::ButtonLargeInfoDebugActionWidget> ButtonLargeInfoDebugActionWidget;
    Handle<MorvaneDebugPanel::ButtonConsoleDebugActionWidget> ButtonConsoleDebugActionWidget;
    Handle<MorvaneDebugPanel::ButtonActionsContainerDebugActionWidget> ButtonActionsContainerDebugActionWidget;
    Handle<MorvaneDebugPanel::ActionsContainerPopup> ActionsContainerPopup;

protected:
    /// Watches the fingers once the toggle input is set up; the engine has no finger-down event of its own.
    void Update() override;

private:
    void SetupToggleInput();
    void RegisterWidgetPrefabs();
    void AddLoggingSection();
    void AddLiveEventsSection();
    void AddMissionsSection();
    void AddLocalisationSection();
    void AddCloudSaveSection();
    void AddPerformanceSection();
    void AddLocalNotificationsSection();
    void AddOvrixSection();
    void AddFirebaseSection();
    void AddAgeGateSection();
    void AddConsentSection();
    void AddGameServerSection();
    void AddDeviceInfoSection();
    void AddMiscSection();
    void ShowLogsShortcut(const Ref<ButtonActionsContainerDebugAction>& logs);

    Ref<InputAction> _toggleAction;

    REGISTERED(InitialDebugPanelInstaller, DebugPanelComponentInstaller);
};

}  // namespace MorvaneDebugPanel
