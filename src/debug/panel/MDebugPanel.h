/*
 * Holds the debug panel's records and the class through which game code reaches them. Each static
 * call goes to the single instance and on to a member of the same purpose ending in Internal,
 * which works on the shared records. Those records outlive the views: sections, search text and
 * shortcut are kept apart from the view handles that come and go with each show. Widget templates
 * have to be registered before a show that needs them.
 */
#pragma once

#include <map>
#include <typeindex>

#include "debug/panel/DebugActionsSection.h"

namespace engine {
class Transform;
}

namespace MorvaneDebugPanel {

class DebugPanelSectionView;
class DebugPanelView;
class IDebugPanelOptions;

struct ControllersData : Object {
    bool ControllerSupport = false;  // every show overwrites it
};

// Tells the row builder which template to use for an action; RegisterWidgetPrefab fills it.
struct DebugActionsPrefabsData : Object {
    /// By the exact kind of action.
    std::map<std::type_index, Handle<DebugActionWidget>> DebugActionTypeByDebugActionWidgetPrefabs;
};

struct PopupsData : Object {
    std::vector<Handle<GameObject>> PopupsStack;  // the last is the top
    Handle<GameObject> PreviouslySelected;
};

// State of the panel as a whole. It belongs to the panel object and not to the view, so it is
// still there when the view is destroyed.
struct DebugPanelData : Object {
    // The member has the same name as its type and hides it inside this struct, so further uses of
    // the type here would need the namespace in front.
    Handle<DebugPanelView> DebugPanelView;
    bool IsVisible = false;
    bool IsLoading = false;
    // Set together with ShortcutAction, through SetShortcutAction.
    std::string ShortcutName;
    Action<> ShortcutAction;
    float ScrollPosition = 0;  // the content's vertical offset, kept across hide and show
    // No value and an empty text are treated alike by a show: neither filters the rows.
    std::optional<std::string> SearchFilter;
};

// Links the lasting sections with the views that currently represent them.
struct DebugActionsData : Object {
    // These references keep the sections alive. The two maps below are keyed by plain addresses
    // and keep nothing alive, so an entry must not outlast the section or action it is keyed by.
    std::vector<Ref<DebugActionsSection>> Sections;  // in order of addition
    /// Both filled only while the panel is shown.
    std::map<const DebugActionsSection*, Handle<DebugPanelSectionView>> SectionsViews;
    std::map<const IDebugAction*, Handle<DebugActionWidget>> Widgets;
};

/// What game code uses of the debug panel: it adds and fills sections here, and shows and hides the panel. Sections
/// live whether the panel is shown or not; their views are built at each show.
class MDebugPanel : public Object {
public:
    // The first call creates the panel together with its records, so templates and sections can be
    // registered before anything is shown.
    static MDebugPanel& Instance();

    // Kind must be named by the caller, since it cannot be deduced from the widget. A template
    // registered for a base kind does not serve the kinds derived from it.
    template <class Kind>
    static void RegisterWidgetPrefab(const Handle<DebugActionWidget>& widget) {
        // Registering the same kind again replaces the earlier template.
        Instance().DebugActionsPrefabsData->DebugActionTypeByDebugActionWidgetPrefabs[typeid(Kind)] = widget;
    }

    // Returns without waiting for the rows; see ShowInternalAsync.
    static void Show(const Handle<Transform>& parent, bool controllerSupport = false) {
        Instance().ShowInternal(parent, controllerSupport);
    }
    static void Hide() { Instance().HideInternal(); }
    static bool IsVisible() { return Instance().IsVisibleInternal(); }
    static Ref<IDebugActionsSection> AddSection(std::string name, bool collapsed = false, int priority = 0) {
        return Instance().AddSectionInternal(std::move(name), collapsed, priority);
    }
    // Needed because an int converts to bool: without this overload, AddSection("Name", 5) would
    // pick the one above and make a collapsed section of priority 0. With it, 5 is the priority
    // and the section starts open, while AddSection("Name", true) still means collapsed.
    static Ref<IDebugActionsSection> AddSection(std::string name, int priority) {
        return Instance().AddSectionInternal(std::move(name), false, priority);
    }
    static Ref<IDebugActionsSection> AddNonCollapsableSection(std::string name, int priority = 0) {
        return Instance().AddNonCollapsableSectionInternal(std::move(name), priority);
    }
    /// These fill the new section with the rows that the options object's members give.
    static Ref<IDebugActionsSection> AddSection(std::string name, const Ref<IDebugPanelOptions>& options,
                                                bool collapsed = false, int priority = 0) {
        return Instance().AddSectionInternal(std::move(name), options, collapsed, priority);
    }
    // Keeps a lone int from being taken for the collapsed flag, as in the overload without
    // options.
    static Ref<IDebugActionsSection> AddSection(std::string name, const Ref<IDebugPanelOptions>& options,
                                                int priority) {
        return Instance().AddSectionInternal(std::move(name), options, false, priority);
    }
    static Ref<IDebugActionsSection> AddNonCollapsableSection(std::string name, const Ref<IDebugPanelOptions>& options,
                                                              int priority = 0) {
        return Instance().AddNonCollapsableSectionInternal(std::move(name), options, priority);
    }
    static void RemoveSection(const Ref<IDebugActionsSection>& section) { Instance().RemoveSectionInternal(section); }
    static void SetSearchFilter(const std::string& text) { Instance().SetSearchFilterInternal(text); }
    static void SetShortcutAction(std::string name, Action<> action) {
        Instance().SetShortcutActionInternal(std::move(name), std::move(action));
    }
    // The callback receives a RectTransform and returns the popup's object; RemovePopup takes such
    // a handle back.
    static void AddPopup(const Callback<Handle<GameObject>(const Handle<RectTransform>&)>& spawn) {
        Instance().AddPopupInternal(spawn);
    }
    static void RemovePopup(const Handle<GameObject>& popup) { Instance().RemovePopupInternal(popup); }

    void ShowInternal(const Handle<Transform>& parent, bool controllerSupport);
    Task<> ShowInternalAsync(Handle<Transform> parent, bool controllerSupport);
    void HideInternal();
    bool IsVisibleInternal() const { return _debugPanelData->IsVisible; }
    Ref<IDebugActionsSection> AddSectionInternal(std::string name, bool collapsed, int priority);
    Ref<IDebugActionsSection> AddNonCollapsableSectionInternal(std::string name, int priority);
    Ref<IDebugActionsSection> AddSectionInternal(std::string name, const Ref<IDebugPanelOptions>& options,
                                                 bool collapsed, int priority);
    Ref<IDebugActionsSection> AddNonCollapsableSectionInternal(std::string name, const Ref<IDebugPanelOptions>& options,
                                                               int priority);
    void RemoveSectionInternal(const Ref<IDebugActionsSection>& section);
    void SetSearchFilterInternal(const std::string& text);
    void SetShortcutActionInternal(std::string name, Action<> action);
    void AddPopupInternal(const Callback<Handle<GameObject>(const Handle<RectTransform>&)>& spawn);
    void RemovePopupInternal(const Handle<GameObject>& popup);

    // The references are const, so they point to the same records for the panel's whole life,
    // while the contents may change. The types are written with their namespace because the
    // members hide the type names.
    const Ref<MorvaneDebugPanel::ControllersData> ControllersData = New<MorvaneDebugPanel::ControllersData>();
    const Ref<MorvaneDebugPanel::DebugActionsPrefabsData> DebugActionsPrefabsData =
        New<MorvaneDebugPanel::DebugActionsPrefabsData>();
    const Ref<MorvaneDebugPanel::PopupsData> PopupsData = New<MorvaneDebugPanel::PopupsData>();

    /// The sections in order of addition, for readers outside the panel.
    const std::vector<Ref<DebugActionsSection>>& Sections() const { return _debugActionsData->Sections; }
    // Together with PanelData, gives outside code a read-only look at the private records; changes
    // go through the panel's methods.
    const DebugActionsData& ActionsData() const { return *_debugActionsData; }
    const DebugPanelData& PanelData() const { return *_debugPanelData; }

private:
    const Ref<DebugPanelData> _debugPanelData = New<DebugPanelData>();
    const Ref<DebugActionsData> _debugActionsData = New<DebugActionsData>();
};

}  // namespace MorvaneDebugPanel
