/*
 * Registers the parts of the panel's views and runs its two popups. A popup connects its close
 * button once it awakes, is filled through Setup and is hidden, not destroyed, when closed, so the
 * same instance can be filled again. Choosing a section passes its name to the panel facade as the
 * search filter.
 */
#include "debug/panel/DebugPanelViews.h"

#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace MorvaneDebugPanel {

REGISTER(DebugPanelView) {
    FIELD(DebugPanelSectionPrefab);
    FIELD(RectTransform);
    FIELD(SectionsContent);
    FIELD(FiltersContent);
    FIELD(CloseButton);
    FIELD(ShortcutButton);
    FIELD(ShortcutLabel);
    FIELD(ContentParent);
    FIELD(PopupsParent);
    FIELD(FilterInputField);
    FIELD(ClearFilterButton);
    FIELD(SectionSelectorButton);
    FIELD(DocumentationPopup);
    FIELD(SectionSelectorPopup);
}

// Section is not registered here: it is a Ref to the section's data, while the registered fields
// are handles to parts of the view.
REGISTER(DebugPanelSectionView) {
    FIELD(RectTransform);
    FIELD(SectionButton);
    FIELD(SectionLabel);
    FIELD(DocumentationButton);
    FIELD(CollapsableControl);
    FIELD(ContentParent);
}

REGISTER(DebugPanelSectionSelectorPopupView) {
    FIELD(ElementPrefab);
    FIELD(CloseButton);
    FIELD(ContentParent);
}

REGISTER(DebugPanelDocumentationPopupView) {
    FIELD(TitleLabel);
    FIELD(CloseButton);
    FIELD(TextLabel);
}

void DebugPanelSectionSelectorPopupView::Awake() {
    CloseButton->onClick += Action<>(this, &DebugPanelSectionSelectorPopupView::WhenClosed);
}

void DebugPanelSectionSelectorPopupView::Setup(const std::vector<std::string>& sectionNames) {
    for (const Handle<ListSelectorPopupElement>& element : _elementInstances) {
        // An element may already be gone, so its handle is tested first. The whole game object is
        // destroyed, not just the component on it.
        if (element) Destroy(element->GetGameObject());
    }
    _elementInstances.clear();
    for (const std::string& name : sectionNames) {
        const Handle<ListSelectorPopupElement> element = Instantiate(ElementPrefab, ContentParent);
        element->Label->SetText(name);
        // The name is captured by copy. The loop variable refers to a string in the caller's
        // vector, which may be gone by the time of the click.
        element->Button->onClick += Action<>(this, [this, name] { WhenElementSelected(name); });
        _elementInstances.push_back(element);
    }
}

void DebugPanelSectionSelectorPopupView::WhenElementSelected(const std::string& sectionName) {
    MDebugPanel::SetSearchFilter(sectionName);
    GetGameObject()->SetActive(false);
}

void DebugPanelSectionSelectorPopupView::WhenClosed() { GetGameObject()->SetActive(false); }

void DebugPanelDocumentationPopupView::Awake() {
    CloseButton->onClick += Action<>(this, &DebugPanelDocumentationPopupView::WhenClosed);
}

// Replaces both texts but does not activate the popup; showing it is left to the caller.
void DebugPanelDocumentationPopupView::Setup(const std::string& title, const std::string& text) {
    TitleLabel->SetText(title);
    TextLabel->SetText(text);
}

void DebugPanelDocumentationPopupView::WhenClosed() { GetGameObject()->SetActive(false); }

}  // namespace MorvaneDebugPanel
