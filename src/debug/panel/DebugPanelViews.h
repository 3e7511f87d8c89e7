/*
 * Declares the components that hold the parts of the panel on screen: the root, a section and two
 * popups. The root and the section are plain holders of handles, with no logic of their own, and
 * the panel's flows act on them. The popups handle their own clicks and are refilled through
 * Setup.
 */
#pragma once

#include "foundation/Prelude.h"

namespace engine {
// Forward declarations are enough for the handles below and keep the control headers out of this
// one; a source file that uses a control includes its header.
class Button;
class InputField;
class Label;
class RectTransform;
}  // namespace engine

namespace MorvaneDebugPanel {

class DebugActionsSection;
class DebugPanelDocumentationPopupView;
class DebugPanelSectionSelectorPopupView;
class DebugPanelSectionView;
class ListSelectorPopupElement;

/// The root of the visible panel; its parts are set in its template and wired by the panel's flows.
class DebugPanelView : public Component {
public:
    Handle<DebugPanelSectionView> DebugPanelSectionPrefab;
    // The type is written with its namespace because the member has the same name, which would
    // otherwise hide it inside the class.
    Handle<engine::RectTransform> RectTransform;
    Handle<GameObject> SectionsContent;
    Handle<GameObject> FiltersContent;
    Handle<engine::Button> CloseButton;
    Handle<engine::Button> ShortcutButton;
    Handle<engine::Label> ShortcutLabel;
    Handle<engine::RectTransform> ContentParent;
    Handle<engine::RectTransform> PopupsParent;
    Handle<engine::InputField> FilterInputField;
    Handle<engine::Button> ClearFilterButton;
    Handle<engine::Button> SectionSelectorButton;
    Handle<DebugPanelDocumentationPopupView> DocumentationPopup;
    Handle<DebugPanelSectionSelectorPopupView> SectionSelectorPopup;

    REGISTERED(DebugPanelView, Component);
};

/// One section: a header that collapses it, a documentation button and the body with its widgets.
class DebugPanelSectionView : public Component {
public:
    Handle<engine::RectTransform> RectTransform;
    Handle<engine::Button> SectionButton;
    Handle<engine::Label> SectionLabel;
    Handle<engine::Button> DocumentationButton;
    Handle<engine::RectTransform> CollapsableControl;
    Handle<engine::RectTransform> ContentParent;
    // Leads from the view back to its data, so code that is given just the view can reach the
    // section.
    Ref<DebugActionsSection> Section;

    REGISTERED(DebugPanelSectionView, Component);
};

/// Lists the sections by name; choosing one searches for it.
class DebugPanelSectionSelectorPopupView : public Component {
public:
    // Replaces the previous list. An empty vector leaves the popup without elements, and a name
    // that occurs twice gets two.
    void Setup(const std::vector<std::string>& sectionNames);
    void WhenElementSelected(const std::string& sectionName);
    void WhenClosed();

    Handle<ListSelectorPopupElement> ElementPrefab;
    Handle<engine::Button> CloseButton;
    Handle<engine::RectTransform> ContentParent;

protected:
    void Awake() override;

private:
    // The elements made by the latest Setup, kept so that the next one can destroy them before it
    // adds its own.
    std::vector<Handle<ListSelectorPopupElement>> _elementInstances;

    REGISTERED(DebugPanelSectionSelectorPopupView, Component);
};

// Shows one title and one text at a time; closing it keeps both until the next Setup.
class DebugPanelDocumentationPopupView : public Component {
public:
    void Setup(const std::string& title, const std::string& text);
    void WhenClosed();

    Handle<engine::Label> TitleLabel;
    Handle<engine::Button> CloseButton;
    Handle<engine::Label> TextLabel;

protected:
    void Awake() override;

    REGISTERED(DebugPanelDocumentationPopupView, Component);
};

}  // namespace MorvaneDebugPanel
