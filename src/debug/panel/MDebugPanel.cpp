/*
 * Carries out the panel's operations by passing its shared records to one use case each, so little
 * logic sits here beyond the order of the calls. A show builds the view, connects the search
 * field, waits for the rows and then applies a search text that is already set. A hide takes down
 * the rows, the popups and the view. Sections belong to the records and not to the view, so they
 * can be added while nothing is shown.
 */
#include "debug/panel/MDebugPanel.h"

#include "debug/panel/DebugPanelOptions.h"
#include "debug/panel/DebugPanelUseCases.h"
#include "engine/core/Register.h"
#include "foundation/tasks/TaskExtensions.h"

namespace MorvaneDebugPanel {

using namespace UseCases;

MDebugPanel& MDebugPanel::Instance() {
    // Never destroyed, not even at exit: its sections' callbacks keep its records alive, so a static that let go of
    // it at exit would leave them behind, unreachable.
    static const Ref<MDebugPanel>* const _instance = new Ref<MDebugPanel>(New<MDebugPanel>());
    return **_instance;
}

void MDebugPanel::ShowInternal(const Handle<Transform>& parent, bool controllerSupport) {
    // The task is not awaited here, so the caller gets control back while rows may still be under
    // construction.
    FireAndForget(ShowInternalAsync(parent, controllerSupport));
}

Task<> MDebugPanel::ShowInternalAsync(Handle<Transform> parent, bool controllerSupport) {
    // A suspended coroutine still uses this object's members when it resumes, so it holds its own
    // reference. The parent handle is taken by value for the same reason.
    const Ref<MDebugPanel> self(this);
    // Written before the view and the rows are built, because both steps receive this record.
    ControllersData->ControllerSupport = controllerSupport;
    InstantiateDebugPanelViewUseCase::Execute(*_debugPanelData, *_debugActionsData, *ControllersData, parent);
    ConnectSearchTextUseCase::Execute(*_debugPanelData, *_debugActionsData);
    ConnectClearSearchTextUseCase::Execute(*_debugPanelData, *_debugActionsData);
    SetDebugPanelViewLoadingUseCase::Execute(*_debugPanelData, true);
    const bool built = co_await InstantiateDebugActionsWidgetsUseCase::ExecuteAsync(
        _debugPanelData, _debugActionsData, ControllersData, DebugActionsPrefabsData);
    // A false result ends the show here: the loading state, the filter and the scroll position are
    // left alone.
    if (!built) co_return;
    SetDebugPanelViewLoadingUseCase::Execute(*_debugPanelData, false);
    // The search text is part of the panel data and can be set before the rows exist, so it is
    // applied once they do. An unset text and an empty one both skip the step.
    if (_debugPanelData->SearchFilter && !_debugPanelData->SearchFilter->empty()) {
        RefreshWidgetVisibilityBySearchTextUseCase::Execute(*_debugPanelData, *_debugActionsData);
    }
    // Comes last, when the rows have been built and filtered.
    ResetScrollPositionUseCase::Execute(*_debugPanelData);
}

void MDebugPanel::HideInternal() {
    // Rows are cleared while the view still exists. Only the views go: the sections stay listed
    // for the next show.
    ClearDebugActionsWidgetsUseCase::Execute(*_debugActionsData);
    // The open popups go with the panel view, so none of them stays on the stack.
    PopupsData->PopupsStack.clear();
    DestroyDebugPanelViewUseCase::Execute(*_debugPanelData);
}

Ref<IDebugActionsSection> MDebugPanel::AddSectionInternal(std::string name, bool collapsed, int priority) {
    // The literal true marks the section as collapsable. The non-collapsable variant passes false
    // there and also false for collapsed, so such a section starts open.
    return AddDebugActionsSectionUseCase::Execute(*_debugPanelData, *_debugActionsData, *ControllersData,
                                                  *DebugActionsPrefabsData, std::move(name), true, collapsed, priority);
}

Ref<IDebugActionsSection> MDebugPanel::AddNonCollapsableSectionInternal(std::string name, int priority) {
    return AddDebugActionsSectionUseCase::Execute(*_debugPanelData, *_debugActionsData, *ControllersData,
                                                  *DebugActionsPrefabsData, std::move(name), false, false, priority);
}

Ref<IDebugActionsSection> MDebugPanel::AddSectionInternal(std::string name, const Ref<IDebugPanelOptions>& options,
                                                          bool collapsed, int priority) {
    // The section is added first and filled afterwards, so the options object's rows go into a
    // section that the panel already lists.
    const Ref<IDebugActionsSection> section = AddSectionInternal(std::move(name), collapsed, priority);
    PopulateDebugActionsSectionFromOptionsObjectUseCase::Execute(*section, options);
    return section;
}

Ref<IDebugActionsSection> MDebugPanel::AddNonCollapsableSectionInternal(std::string name,
                                                                        const Ref<IDebugPanelOptions>& options,
                                                                        int priority) {
    const Ref<IDebugActionsSection> section = AddNonCollapsableSectionInternal(std::move(name), priority);
    PopulateDebugActionsSectionFromOptionsObjectUseCase::Execute(*section, options);
    return section;
}

void MDebugPanel::RemoveSectionInternal(const Ref<IDebugActionsSection>& section) {
    RemoveDebugActionsSectionUseCase::Execute(*_debugActionsData, section);
}

void MDebugPanel::SetSearchFilterInternal(const std::string& text) {
    SetDebugPanelSearchTextUseCase::Execute(*_debugPanelData, text);
}

void MDebugPanel::SetShortcutActionInternal(std::string name, Action<> action) {
    SetShortcutActionUseCase::Execute(*_debugPanelData, std::move(name), std::move(action));
}

void MDebugPanel::AddPopupInternal(const Callback<Handle<GameObject>(const Handle<RectTransform>&)>& spawn) {
    AddPopupUseCase::Execute(*_debugPanelData, *PopupsData, *ControllersData, spawn);
}

void MDebugPanel::RemovePopupInternal(const Handle<GameObject>& popup) {
    RemovePopupUseCase::Execute(*_debugPanelData, *PopupsData, *ControllersData, popup);
}

}  // namespace MorvaneDebugPanel
