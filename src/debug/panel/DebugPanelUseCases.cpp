/*
 * Holds the steps that build, refresh, search and tear down the debug panel, all working on shared
 * records passed in by reference. Sections and their actions outlive the panel's view: they can be
 * added while there is none, and steps that need a view then return early. Once a view exists, the
 * asynchronous build creates section views and widgets for what is recorded, and callbacks on each
 * section handle later additions and removals. The maps of views and widgets are keyed by object
 * address, so they must be cleared when the view goes.
 */
#include "debug/panel/DebugPanelUseCases.h"

#include <algorithm>

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelViews.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/extensions/StringExtensions.h"

namespace MorvaneDebugPanel::UseCases {

namespace {

Handle<GameObject> ObjectOf(const Handle<DebugPanelView>& view) { return view ? view->GetGameObject() : nullptr; }

Handle<DebugPanelSectionView> ViewOf(const DebugActionsData& actions, const DebugActionsSection& section) {
    const auto found = actions.SectionsViews.find(&section);
    return found == actions.SectionsViews.end() ? nullptr : found->second;
}

// Keeps what follows the last double colon: in MorvaneDebugPanel::DebugAction it is found at 17,
// and the name from 19 on is DebugAction.
std::string ShortKindName(const IDebugAction& action) {
    std::string name = ReadableName(typeid(action));
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Handle<Selectable> FirstActiveSelectable(const Handle<GameObject>& object) {
    return object ? object->GetTransform()->GetComponentInChildren<Selectable>() : nullptr;
}

// Works on a whole layer at once through its CanvasGroup, adding one where the layer has none.
void SetInteractable(const Handle<GameObject>& layer, bool interactable) {
    if (layer) layer->GetOrAddComponent<CanvasGroup>()->SetInteractable(interactable);
}

void SelectInPanel(const Handle<GameObject>& object) {
    if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(object);
}

}  // namespace

Ref<DebugActionsSection> AddDebugActionsSectionUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions,
                                                                ControllersData& controllers,
                                                                DebugActionsPrefabsData& prefabs, std::string name,
                                                                bool collapsable, bool collapsed, int priority) {
    // The records live as long as the facade, which is never destroyed.
    const Ref<DebugActionsData> actionsRef(&actions);
    // The section knows nothing of widgets, so refreshing it is passed in as an action that finds
    // them in the shared records.
    const Ref<DebugActionsSection> section = New<DebugActionsSection>(
        std::move(name), collapsable, collapsed, priority,
        Action<DebugActionsSection&>(Keep(&actions), [&actions](DebugActionsSection& refreshed) {
            RefreshDebugActionSectionUseCase::Execute(actions, refreshed);
        }));
    // The section stores the callback below, so capturing a counted reference to it there would
    // keep the section alive for ever.
    DebugActionsSection* const raw = section.Get();
    section->SubscribeOnAdded(
        {Keep(&actions),
         [&panel, &actions, &controllers, &prefabs, raw](IDebugActionsContainer&, const Ref<IDebugAction>& action) {
             CreateDebugActionWidgetOnSectionUseCase::Execute(panel, actions, controllers, *raw, prefabs, action);
         }});
    section->SubscribeOnRemoved({Keep(&actions), [&actions](const Ref<IDebugAction>& action) {
                                     RemoveDebugActionWidgetUseCase::Execute(actions, action);
                                 }});
    // Recording comes first, because the reordering below walks this list. Without a panel view
    // the next two steps change nothing, and the section gets its view in the next build.
    actions.Sections.push_back(section);
    InstantiateDebugPanelSectionViewUseCase::Execute(panel, actions, controllers, section);
    ReorderSectionViewsByPriorityUseCase::Execute(actions);
    return section;
}

// Accepts only sections that are still recorded, so null, a foreign implementation or a second
// removal of the same section ends without effect.
void RemoveDebugActionsSectionUseCase::Execute(DebugActionsData& actions, const Ref<IDebugActionsSection>& section) {
    if (!section) return;
    auto* const concrete = dynamic_cast<DebugActionsSection*>(section.Get());
    if (!concrete) return;
    const auto found = std::ranges::find_if(
        actions.Sections, [concrete](const Ref<DebugActionsSection>& entry) { return entry.Get() == concrete; });
    if (found == actions.Sections.end()) return;
    // Holds the section until the end of the function, since erasing the list's reference could
    // otherwise release the object that concrete points to.
    const Ref<DebugActionsSection> kept = *found;
    actions.Sections.erase(found);
    // Uses a copy because listeners told of a removal may change the section's own list. Each
    // widget goes before its action's listeners hear of it.
    for (const Ref<IDebugAction>& action : std::vector(concrete->DebugActions())) {
        RemoveDebugActionWidgetUseCase::Execute(actions, action);
        if (const auto* debugAction = dynamic_cast<const DebugAction*>(action.Get())) debugAction->RaiseRemoved();
    }
    concrete->Dispose();
    if (const auto view = actions.SectionsViews.find(concrete); view != actions.SectionsViews.end()) {
        const Handle<DebugPanelSectionView> sectionView = view->second;
        actions.SectionsViews.erase(view);
        if (sectionView) Destroy(sectionView->GetGameObject());
    }
}

void InstantiateDebugPanelViewUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions,
                                               ControllersData& controllers, const Handle<Transform>& parent) {
    // At most one view exists at a time; a second call leaves the present one alone.
    if (panel.DebugPanelView) return;
    const Handle<GameObject> source = Resources::Load<GameObject>(std::string(kDebugPanelTemplate));
    if (!source) throw KeyError(Concat("no template at ", kDebugPanelTemplate));
    const Handle<GameObject> copy = Instantiate(source, parent);
    const Handle<DebugPanelView> view = copy->GetComponent<DebugPanelView>();
    if (!view) throw CastError("the debug panel's template has no DebugPanelView");
    // Anchors at opposite corners with zero offsets stretch the panel over its whole parent.
    view->RectTransform->SetAnchors({0, 0}, {1, 1});
    view->RectTransform->SetOffsetMin({0, 0});
    view->RectTransform->SetOffsetMax({0, 0});
    view->CloseButton->onClick += Action<>(kNoOwner, [] { MDebugPanel::Hide(); });
    view->SectionSelectorButton->onClick +=
        Action<>(Keep(&actions), [&panel, &actions] { ShowSectionSelectorPopupUseCase::Execute(panel, actions); });
    // Stored only after the template has been loaded and checked, so an exception above leaves the
    // panel recorded as not shown.
    panel.DebugPanelView = view;
    panel.IsVisible = true;
    // The shortcut is read only here, so one set while the view is open appears when the next view
    // is made.
    view->ShortcutButton->GetGameObject()->SetActive(static_cast<bool>(panel.ShortcutAction));
    view->ShortcutLabel->SetText(panel.ShortcutName);
    view->ShortcutButton->onClick += panel.ShortcutAction;
    SetControllerNavigationSupportedActiveUseCase::Execute(controllers, copy);
}

void SetDebugPanelViewLoadingUseCase::Execute(DebugPanelData& panel, bool loading) {
    // Stored even without a view, because closing the panel consults this flag to decide whether
    // the scroll position counts.
    panel.IsLoading = loading;
    if (!panel.DebugPanelView) return;
    panel.DebugPanelView->SectionsContent->SetActive(!loading);
    panel.DebugPanelView->FiltersContent->SetActive(!loading);
}

// Takes its records as counted references by value: the coroutine outlives the call, and plain
// references could dangle after the first suspension. The result is false when the view vanished
// during the build and true when every section was processed.
Task<bool> InstantiateDebugActionsWidgetsUseCase::ExecuteAsync(Ref<DebugPanelData> panel, Ref<DebugActionsData> actions,
                                                               Ref<ControllersData> controllers,
                                                               Ref<DebugActionsPrefabsData> prefabs) {
    co_await Yield();
    Stopwatch stopwatch = Stopwatch::StartNew();
    // Counts by index and reads the size anew each round, since sections added during a yield can
    // move the list's storage and would break iterators.
    for (size_t index = 0; index < actions->Sections.size(); ++index) {
        const Ref<DebugActionsSection> section = actions->Sections[index];
        // Does nothing for a section that already has its view, such as one added while the build
        // was suspended.
        InstantiateDebugPanelSectionViewUseCase::Execute(*panel, *actions, *controllers, section);
        for (size_t actionIndex = 0; actionIndex < section->DebugActions().size(); ++actionIndex) {
            CreateDebugActionWidgetOnSectionUseCase::Execute(*panel, *actions, *controllers, *section, *prefabs,
                                                             section->DebugActions()[actionIndex]);
        }
        // Time is checked only between sections, so a single large section can exceed the budget;
        // it is never split.
        if (stopwatch.ElapsedMilliseconds() < kBuildBudgetMilliseconds) continue;
        co_await Yield();
        stopwatch = Stopwatch::StartNew();
        // The panel may have been closed while this was suspended; stopping here avoids walking
        // the remaining sections for nothing.
        if (!panel->DebugPanelView) co_return false;
    }
    // Views were created in the order of the list, so they take their places by priority only now.
    ReorderSectionViewsByPriorityUseCase::Execute(*actions);
    co_return true;
}

void ResetScrollPositionUseCase::Execute(DebugPanelData& panel) {
    if (!panel.DebugPanelView) return;
    const Handle<RectTransform> content = panel.DebugPanelView->ContentParent;
    // Restores the height saved when the last view was destroyed and leaves the horizontal
    // position as it is.
    content->SetAnchoredPosition({content->AnchoredPosition().x, panel.ScrollPosition});
}

void DestroyDebugPanelViewUseCase::Execute(DebugPanelData& panel) {
    if (!panel.DebugPanelView) return;
    const Handle<DebugPanelView> view = panel.DebugPanelView;
    // The record is cleared before the object is destroyed, so nothing reached from here on takes
    // the panel for open.
    panel.DebugPanelView = nullptr;
    panel.IsVisible = false;
    // A half-built panel has no meaningful position. If 300 was saved and the panel is closed
    // while loading, 300 remains for the next opening.
    if (!panel.IsLoading) panel.ScrollPosition = view->ContentParent->AnchoredPosition().y;
    Destroy(view->GetGameObject());
}

// Has to go with the destruction of the view: a widget entry left behind would make the next build
// believe that its action already has a widget.
void ClearDebugActionsWidgetsUseCase::Execute(DebugActionsData& actions) {
    actions.SectionsViews.clear();
    actions.Widgets.clear();
}

void SetShortcutActionUseCase::Execute(DebugPanelData& panel, std::string name, Action<> action) {
    panel.ShortcutName = std::move(name);
    panel.ShortcutAction = std::move(action);
}

void InstantiateDebugPanelSectionViewUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions,
                                                      ControllersData& controllers,
                                                      const Ref<DebugActionsSection>& section) {
    if (!panel.DebugPanelView || ViewOf(actions, *section)) return;
    const Handle<DebugPanelSectionView> view =
        Instantiate(panel.DebugPanelView->DebugPanelSectionPrefab, panel.DebugPanelView->ContentParent);
    // Must be set before the name and the fold state below, which are both read from the view's
    // section.
    view->Section = section;
    // The callbacks sit on the view's own buttons and name the view as their owner, so a plain
    // pointer is enough.
    DebugPanelSectionView* const raw = view.Get();
    view->SectionButton->onClick += Action<>(view, [raw] { ToggleSectionViewCollapsedUseCase::Execute(*raw); });
    view->SectionButton->GetGameObject()->SetActive(section->Collapsable);
    view->DocumentationButton->onClick +=
        Action<>(view, [&panel, raw] { ShowDocumentationPopupUseCase::Execute(panel, *raw); });
    actions.SectionsViews[section.Get()] = view;
    RefreshSectionViewNameUseCase::Execute(*view);
    // The fold state comes from the section, so a rebuilt view looks as the last one did.
    SetSectionViewCollapsedUseCase::Execute(*view, section->Collapsed);
    SetControllerNavigationSupportedActiveUseCase::Execute(controllers, view->GetGameObject());
}

std::vector<Ref<DebugActionsSection>> GetOrderedSectionsByPriorityUseCase::Execute(const DebugActionsData& actions) {
    std::vector<Ref<DebugActionsSection>> ordered = actions.Sections;
    // Highest priority first, with ties in the order of adding: priorities 1000, 500, 1000 give
    // the first, third and second section. Sorting a copy leaves the recorded order alone.
    std::ranges::stable_sort(ordered, std::greater<>(),
                             [](const Ref<DebugActionsSection>& section) { return section->Priority; });
    return ordered;
}

void ReorderSectionViewsByPriorityUseCase::Execute(DebugActionsData& actions) {
    int position = 0;
    for (const Ref<DebugActionsSection>& section : GetOrderedSectionsByPriorityUseCase::Execute(actions)) {
        const Handle<DebugPanelSectionView> view = ViewOf(actions, *section);
        if (!view) continue;
        // The position advances only for sections that have a view, which leaves no gaps between
        // siblings.
        view->GetTransform()->SetSiblingIndex(position++);
    }
}

void SetSectionViewCollapsedUseCase::Execute(DebugPanelSectionView& view, bool collapsed) {
    // The state is kept in the section rather than the view. It must be written before the name is
    // refreshed, as the marker in the name depends on it.
    view.Section->Collapsed = collapsed;
    RefreshSectionViewNameUseCase::Execute(view);
    view.CollapsableControl->GetGameObject()->SetActive(!view.Section->Collapsed);
}

void ToggleSectionViewCollapsedUseCase::Execute(DebugPanelSectionView& view) {
    SetSectionViewCollapsedUseCase::Execute(view, !view.Section->Collapsed);
}

void RefreshSectionViewNameUseCase::Execute(DebugPanelSectionView& view) {
    const DebugActionsSection& section = *view.Section;
    // A section that cannot be folded gets no marker, just as its fold button is hidden.
    if (!section.Collapsable) {
        view.SectionLabel->SetText(section.Name);
        return;
    }
    const std::string_view marker =
        section.Collapsed ? CharactersConstants::MenuFoldedChar : CharactersConstants::MenuUnfoldedChar;
    view.SectionLabel->SetText(Concat(marker, " ", section.Name));
}

void RefreshSectionViewDocumentationButtonUseCase::Execute(DebugPanelSectionView& view) {
    if (!view.Section) return;
    // Looks at all the section's actions, including those without a widget; an empty text counts
    // as no documentation.
    const bool documented = std::ranges::any_of(view.Section->DebugActions(), [](const Ref<IDebugAction>& action) {
        return action->Documentation() && !action->Documentation()->empty();
    });
    view.DocumentationButton->GetGameObject()->SetActive(documented);
}

void ShowDocumentationPopupUseCase::Execute(DebugPanelData& panel, DebugPanelSectionView& view) {
    if (!panel.DebugPanelView) return;
    std::string text;
    for (const Ref<IDebugAction>& action : view.Section->DebugActions()) {
        if (!action->Documentation()) continue;
        // Builds one line per documented action: a dash and the name in bold, then the text.
        // Actions without documentation are left out.
        text += Concat("<b>-", action->Name(), ":</b> ", *action->Documentation(), "\n");
    }
    const Handle<DebugPanelDocumentationPopupView> popup = panel.DebugPanelView->DocumentationPopup;
    popup->Setup(Concat(view.Section->Name, " Documentation"), text);
    // This popup belongs to the panel's template and is only switched on, so it never enters the
    // popup stack.
    popup->GetGameObject()->SetActive(true);
}

void ShowSectionSelectorPopupUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions) {
    if (!panel.DebugPanelView) return;
    std::vector<std::string> names;
    // Uses the same ordering as the section views, so a name's place in the list matches its
    // section's place in the panel.
    for (const Ref<DebugActionsSection>& section : GetOrderedSectionsByPriorityUseCase::Execute(actions)) {
        names.push_back(section->Name);
    }
    const Handle<DebugPanelSectionSelectorPopupView> popup = panel.DebugPanelView->SectionSelectorPopup;
    popup->Setup(names);
    popup->GetGameObject()->SetActive(true);
}

void CreateDebugActionWidgetOnSectionUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions,
                                                      ControllersData& controllers, const DebugActionsSection& section,
                                                      DebugActionsPrefabsData& prefabs,
                                                      const Ref<IDebugAction>& action) {
    if (!panel.DebugPanelView || !action) return;
    const auto* const debugAction = dynamic_cast<const DebugAction*>(action.Get());
    if (!debugAction) return;
    // The predicate is asked only when a widget is about to be made. An action refused now gets
    // its chance again in the next build.
    if (debugAction->EnabledPredicate() && !debugAction->EnabledPredicate()()) return;
    const Handle<DebugPanelSectionView> view = ViewOf(actions, section);
    // The build and the section's added callback can both reach the same action; this check keeps
    // it to one widget.
    if (!view || actions.Widgets.contains(action.Get())) return;
    const Handle<DebugActionWidget> widget = CreateDebugActionWidgetUseCase::Execute(
        prefabs, action, controllers, view->ContentParent, view->RectTransform, panel.DebugPanelView->PopupsParent);
    if (!widget) return;
    actions.Widgets[action.Get()] = widget;
    RefreshSectionViewDocumentationButtonUseCase::Execute(*view);
}

// Shared by sections and container popups, so it records nothing itself; the caller keeps the
// handle. The action must be a DebugAction, since the reference cast below throws otherwise.
Handle<DebugActionWidget> CreateDebugActionWidgetUseCase::Execute(const DebugActionsPrefabsData& prefabs,
                                                                  const Ref<IDebugAction>& action,
                                                                  const ControllersData& controllers,
                                                                  const Handle<Transform>& parent,
                                                                  const Handle<RectTransform>& maxWidthRect,
                                                                  const Handle<RectTransform>& popupsParent) {
    const IDebugAction& kind = *action;
    // Looks up the action's exact runtime type, so a class derived from a registered kind needs an
    // entry of its own.
    const auto found = prefabs.DebugActionTypeByDebugActionWidgetPrefabs.find(std::type_index(typeid(kind)));
    if (found == prefabs.DebugActionTypeByDebugActionWidgetPrefabs.end() || !found->second) {
        Log::Error(Concat("Widget prefab not found for debug action ", ShortKindName(*action)));
        return nullptr;
    }
    const Handle<DebugActionWidget> widget = Instantiate(found->second, parent);
    dynamic_cast<DebugAction&>(*action).InitWidget(maxWidthRect, popupsParent, widget);
    SetControllerNavigationSupportedActiveUseCase::Execute(controllers, widget->GetGameObject());
    return widget;
}

void RemoveDebugActionWidgetUseCase::Execute(DebugActionsData& actions, const Ref<IDebugAction>& action) {
    const auto found = actions.Widgets.find(action.Get());
    if (found == actions.Widgets.end()) return;
    const Handle<DebugActionWidget> widget = found->second;
    // The entry goes before the object, so the map never leads to a widget that is being
    // destroyed.
    actions.Widgets.erase(found);
    if (widget) Destroy(widget->GetGameObject());
}

void RefreshDebugActionSectionUseCase::Execute(DebugActionsData& actions, const DebugActionsSection& section) {
    for (const Ref<IDebugAction>& action : section.DebugActions()) {
        // Actions that have no widget, for instance because their predicate refused them, are
        // passed over.
        const auto found = actions.Widgets.find(action.Get());
        if (found != actions.Widgets.end() && found->second) found->second->Refresh();
    }
}

void ConnectSearchTextUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions) {
    if (!panel.DebugPanelView) return;
    const Handle<InputField> field = panel.DebugPanelView->FilterInputField;
    // Carries the last search over to a new view. The text is set silently and before the handler
    // is connected, so restoring it hides nothing until the visibility is refreshed.
    field->SetTextSilently(panel.SearchFilter.value_or(""));
    field->onValueChanged += Action<const std::string&>(Keep(&actions), [&panel, &actions](const std::string&) {
        RefreshWidgetVisibilityBySearchTextUseCase::Execute(panel, actions);
    });
}

void ConnectClearSearchTextUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions) {
    if (!panel.DebugPanelView) return;
    panel.DebugPanelView->ClearFilterButton->onClick += Action<>(Keep(&actions), [&panel, &actions] {
        // The view is looked up again when the click arrives, not captured when the handler is
        // connected.
        if (!panel.DebugPanelView) return;
        // Clears without a notification, because the refresh below is called directly and would
        // otherwise run twice.
        panel.DebugPanelView->FilterInputField->SetTextSilently("");
        panel.SearchFilter = "";
        RefreshWidgetVisibilityBySearchTextUseCase::Execute(panel, actions);
    });
}

void SetDebugPanelSearchTextUseCase::Execute(DebugPanelData& panel, const std::string& text) {
    // Stored first, so that without a view the text waits here until ConnectSearchText puts it
    // into the next field.
    panel.SearchFilter = text;
    if (panel.DebugPanelView) panel.DebugPanelView->FilterInputField->SetText(text);
}

void RefreshWidgetVisibilityBySearchTextUseCase::Execute(DebugPanelData& panel, DebugActionsData& actions) {
    if (!panel.DebugPanelView) return;
    // The field is the source of the filter at this point; the stored copy follows it and outlives
    // the view.
    panel.SearchFilter = panel.DebugPanelView->FilterInputField->GetText();
    const std::string key = Tarvo::StringExtensions::ToLowerNoSpaces(*panel.SearchFilter);
    // Walks a copy of the map, so that work done on the views cannot disturb the loop.
    for (const auto& [section, view] : std::map(actions.SectionsViews)) {
        if (!view) continue;
        const std::string sectionName = Tarvo::StringExtensions::ToLowerNoSpaces(section->Name);
        bool anyVisible = false;
        for (const Ref<IDebugAction>& action : section->DebugActions()) {
            const bool matches = ShouldDebugActionBeVisibleWithSerachFieldUseCase::Execute(key, sectionName, *action);
            const auto widget = actions.Widgets.find(action.Get());
            // Only actions with a widget can make their section visible, so a section whose
            // matches all lack one is hidden.
            if (widget == actions.Widgets.end() || !widget->second) continue;
            // A match inside a folded section would stay unseen, so the section is unfolded;
            // nothing here folds it again when the search ends.
            if (matches && section->Collapsed) SetSectionViewCollapsedUseCase::Execute(*view, false);
            anyVisible = anyVisible || matches;
            widget->second->GetGameObject()->SetActive(matches);
        }
        view->GetGameObject()->SetActive(anyVisible);
    }
}

// Expects key and section name already normalised, and normalises only the action's name. A match
// on the section's name shows all its actions: the key battle keeps every row of a section called
// Battle Pass.
bool ShouldDebugActionBeVisibleWithSerachFieldUseCase::Execute(const std::optional<std::string>& searchKey,
                                                               const std::optional<std::string>& sectionName,
                                                               const IDebugAction& action) {
    if (!searchKey || searchKey->empty()) return true;
    if (Tarvo::StringExtensions::ToLowerNoSpaces(action.Name()).find(*searchKey) != std::string::npos) return true;
    return sectionName && sectionName->find(*searchKey) != std::string::npos;
}

void AddPopupUseCase::Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                              const Callback<Handle<GameObject>(const Handle<RectTransform>&)>& spawn) {
    if (!panel.DebugPanelView) return;
    // The callback creates the popup under the given parent and returns it; it is not called at
    // all when there is no view to hold the popup.
    const Handle<GameObject> popup = spawn(panel.DebugPanelView->PopupsParent);
    AddPopupToStackUseCase::Execute(panel, popups, controllers, popup);
    SetControllerNavigationSupportedActiveUseCase::Execute(controllers, popup);
}

void AddPopupToStackUseCase::Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                                     const Handle<GameObject>& popup) {
    if (!panel.DebugPanelView) return;
    // Popups destroyed with an earlier panel view are dropped here, so that the layer below is one that exists.
    std::erase_if(popups.PopupsStack, [](const Handle<GameObject>& entry) { return !entry; });
    // With a controller, focus could wander to controls behind the popup, so the layer below is
    // made non-interactive. Opening A disables the panel's content, and opening B over it disables
    // A.
    if (controllers.ControllerSupport) {
        Handle<GameObject> below;
        // The selection is remembered only for the first popup, since that is the one whose
        // closing returns to the panel.
        if (popups.PopupsStack.empty()) {
            if (const Handle<EventSystem> events = EventSystem::Current())
                popups.PreviouslySelected = events->Selected();
            below = panel.DebugPanelView->ContentParent->GetGameObject();
        } else {
            below = popups.PopupsStack.back();
        }
        SetInteractable(below, false);
    }
    // Recorded with or without controller support, so that removal works the same way in both
    // cases.
    popups.PopupsStack.push_back(popup);
    if (!controllers.ControllerSupport) return;
    if (const Handle<Selectable> first = FirstActiveSelectable(popup)) SelectInPanel(first->GetGameObject());
}

void RemovePopupFromStackUseCase::Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                                          const Handle<GameObject>& popup) {
    if (!panel.DebugPanelView || popups.PopupsStack.empty()) return;
    // A popup below the top is merely taken out of the list: the top one keeps the focus, and no
    // layer needs enabling.
    if (popups.PopupsStack.back() != popup) {
        if (const auto found = std::ranges::find(popups.PopupsStack, popup); found != popups.PopupsStack.end()) {
            popups.PopupsStack.erase(found);
        }
        return;
    }
    popups.PopupsStack.pop_back();
    if (!controllers.ControllerSupport) return;
    // Destroyed popups are skipped, so that the layer enabled next is one that still exists.
    std::erase_if(popups.PopupsStack, [](const Handle<GameObject>& entry) { return !entry; });
    if (!popups.PopupsStack.empty()) {
        SetInteractable(popups.PopupsStack.back(), true);
        return;
    }
    SetInteractable(panel.DebugPanelView->ContentParent->GetGameObject(), true);
    // False when the remembered object has since been destroyed; the first selectable control of
    // the panel is then chosen instead.
    if (popups.PreviouslySelected) {
        const Handle<Selectable> selectable = popups.PreviouslySelected->GetComponent<Selectable>();
        // An object that has lost its Selectable clears the selection.
        SelectInPanel(selectable ? selectable->GetGameObject() : nullptr);
        return;
    }
    if (const Handle<Selectable> first = FirstActiveSelectable(ObjectOf(panel.DebugPanelView))) {
        SelectInPanel(first->GetGameObject());
    }
}

void RemovePopupUseCase::Execute(DebugPanelData& panel, PopupsData& popups, ControllersData& controllers,
                                 const Handle<GameObject>& popup) {
    // Runs before the destruction because the stack is searched for this very handle. The popup is
    // destroyed even if the stack did not contain it.
    RemovePopupFromStackUseCase::Execute(panel, popups, controllers, popup);
    if (popup) Destroy(popup);
}

// Has to be called for each newly created piece of the panel, as it reaches only the controls that
// exist under the object at that moment.
void SetControllerNavigationSupportedActiveUseCase::Execute(const ControllersData& controllers,
                                                            const Handle<GameObject>& object) {
    if (!object) return;
    // One list shared by all calls, so this must stay on a single thread; it is cleared at the end
    // to hold no handles in between.
    static std::vector<Handle<Selectable>> CachedSelectablesList;
    CachedSelectablesList = object->GetTransform()->GetComponentsInChildren<Selectable>();
    for (const Handle<Selectable>& selectable : CachedSelectablesList) {
        // Overwrites whatever mode the template had set. With None, keys and gamepads cannot step
        // from control to control.
        selectable->navigation.mode = controllers.ControllerSupport ? NavigationMode::Automatic : NavigationMode::None;
    }
    CachedSelectablesList.clear();
}

}  // namespace MorvaneDebugPanel::UseCases
