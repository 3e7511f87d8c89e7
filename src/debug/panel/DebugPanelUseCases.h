/*
 * Declares the operations of the panel as structs with a static entry point, covering its
 * sections, its view, widgets, search and popups. The records an operation works on come in as
 * arguments, so its signature shows what it can touch: a const reference is input, while a plain
 * reference may be changed. Building widgets is the one asynchronous step and hands back a task;
 * the others run to their end within the call. Several operations come in pairs, one that handles
 * a whole set and one that handles a single section, widget or popup.
 */
#pragma once

#include "debug/panel/MDebugPanel.h"

/// The steps of the panel's flows. Each keeps no state: it works on the records that the facade passes in.
namespace MorvaneDebugPanel::UseCases {

struct CharactersConstants {
    static constexpr std::string_view MenuFoldedChar = "→";
    static constexpr std::string_view MenuUnfoldedChar = "↓";
};

inline constexpr std::string_view kDebugPanelTemplate = "MorvaneDebugPanel";
// Because the test falls between sections, a frame can run past this limit. With two sections of
// 20 ms, 20 is still below 33 after the first, so the second starts and the frame spends 40 ms.
inline constexpr int64_t kBuildBudgetMilliseconds = 33;  // of building per frame, tested between sections

// Hands back the concrete section type, while removal accepts the interface, so a caller can keep
// just the interface and still remove its section.
struct AddDebugActionsSectionUseCase {
    static Ref<DebugActionsSection> Execute(DebugPanelData& panel, DebugActionsData& actions,
                                            ControllersData& controllers, DebugActionsPrefabsData& prefabs,
                                            std::string name, bool collapsable, bool collapsed, int priority);
};
struct RemoveDebugActionsSectionUseCase {
    static void Execute(DebugActionsData& actions, const Ref<IDebugActionsSection>& section);
};
struct InstantiateDebugPanelViewUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions, ControllersData& controllers,
                        const Handle<Transform>& parent);
};
struct SetDebugPanelViewLoadingUseCase {
    static void Execute(DebugPanelData& panel, bool loading);
};
// Takes its records as Ref values, unlike the plain references elsewhere. The work can be
// suspended and resumed in a later frame, when a reference to something in the caller's scope
// might no longer be valid.
struct InstantiateDebugActionsWidgetsUseCase {
    static Task<bool> ExecuteAsync(Ref<DebugPanelData> panel, Ref<DebugActionsData> actions,
                                   Ref<ControllersData> controllers, Ref<DebugActionsPrefabsData> prefabs);
};
struct ResetScrollPositionUseCase {
    static void Execute(DebugPanelData& panel);
};
struct DestroyDebugPanelViewUseCase {
    static void Execute(DebugPanelData& panel);
};
struct ClearDebugActionsWidgetsUseCase {
    static void Execute(DebugActionsData& actions);
};
// Answers from the visibility flag in the record and tests no view handle. Code that creates or
// destroys the view must therefore keep that flag in step, or callers get a wrong answer.
struct HasDebugPanelViewInstanceUseCase {
    static bool Execute(const DebugPanelData& panel) { return panel.IsVisible; }
};
struct SetShortcutActionUseCase {
    static void Execute(DebugPanelData& panel, std::string name, Action<> action);
};
struct InstantiateDebugPanelSectionViewUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions, ControllersData& controllers,
                        const Ref<DebugActionsSection>& section);
};
// Returns a new vector and takes the record as const, so the stored order of the sections stays as
// it is. The elements are Refs to the same sections, not copies of them.
struct GetOrderedSectionsByPriorityUseCase {
    static std::vector<Ref<DebugActionsSection>> Execute(const DebugActionsData& actions);
};
struct ReorderSectionViewsByPriorityUseCase {
    static void Execute(DebugActionsData& actions);
};
struct SetSectionViewCollapsedUseCase {
    static void Execute(DebugPanelSectionView& view, bool collapsed);
};
// Receives no target state, so the new one has to come from the view itself. Use
// SetSectionViewCollapsedUseCase when the wanted state is known, since repeating that call with
// the same value asks for the same result.
struct ToggleSectionViewCollapsedUseCase {
    static void Execute(DebugPanelSectionView& view);
};
struct RefreshSectionViewNameUseCase {
    static void Execute(DebugPanelSectionView& view);
};
struct RefreshSectionViewDocumentationButtonUseCase {
    static void Execute(DebugPanelSectionView& view);
};
struct ShowDocumentationPopupUseCase {
    static void Execute(DebugPanelData& panel, DebugPanelSectionView& view);
};
struct ShowSectionSelectorPopupUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions);
};
struct CreateDebugActionWidgetOnSectionUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions, ControllersData& controllers,
                        const DebugActionsSection& section, DebugActionsPrefabsData& prefabs,
                        const Ref<IDebugAction>& action);
};
// Gets neither the panel record nor the actions record and returns the new widget, so keeping
// track of that widget is up to the caller. CreateDebugActionWidgetOnSectionUseCase takes both
// records and returns nothing.
struct CreateDebugActionWidgetUseCase {
    static Handle<DebugActionWidget> Execute(const DebugActionsPrefabsData& prefabs, const Ref<IDebugAction>& action,
                                             const ControllersData& controllers, const Handle<Transform>& parent,
                                             const Handle<RectTransform>& maxWidthRect,
                                             const Handle<RectTransform>& popupsParent);
};
struct RemoveDebugActionWidgetUseCase {
    static void Execute(DebugActionsData& actions, const Ref<IDebugAction>& action);
};
struct RefreshDebugActionSectionUseCase {
    static void Execute(DebugActionsData& actions, const DebugActionsSection& section);
};

struct ConnectSearchTextUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions);
};
struct ConnectClearSearchTextUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions);
};
struct SetDebugPanelSearchTextUseCase {
    static void Execute(DebugPanelData& panel, const std::string& text);
};
struct RefreshWidgetVisibilityBySearchTextUseCase {
    static void Execute(DebugPanelData& panel, DebugActionsData& actions);
};
// The key and the section name are optional, so an absent value is distinct from an empty string
// and callers can pass either state.
struct ShouldDebugActionBeVisibleWithSerachFieldUseCase {
    static bool Execute(const std::optional<std::string>& searchKey, const std::optional<std::string>& sectionName,
                        const IDebugAction& action);
};
// The caller supplies the popup's content: spawn receives the rect to use as parent and returns
// the object it made. AddPopupToStackUseCase takes a popup object that already exists.
struct AddPopupUseCase {
    static void Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                        const Callback<Handle<GameObject>(const Handle<RectTransform>&)>& spawn);
};
struct AddPopupToStackUseCase {
    static void Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                        const Handle<GameObject>& popup);
};
struct RemovePopupFromStackUseCase {
    static void Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                        const Handle<GameObject>& popup);
};
struct RemovePopupUseCase {
    static void Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                        const Handle<GameObject>& popup);
};
struct SetControllerNavigationSupportedActiveUseCase {
    static void Execute(const ControllersData& controllers, const Handle<GameObject>& object);
};

}  // namespace MorvaneDebugPanel::UseCases
