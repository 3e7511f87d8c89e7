/*
 * Fills and drives the popups that debug rows open. Each popup is set up once by its Setup, which
 * sets the title and connects the close button; the console then keeps listening for new lines,
 * the large text waits for SetText, and the list filters its elements until one is chosen. The
 * container, console and list popups close through MDebugPanel::RemovePopup, which is given their
 * own game object.
 */
#include "debug/panel/DebugPanelPopups.h"

#include <algorithm>

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/DebugPanelUseCases.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/extensions/StringExtensions.h"

namespace MorvaneDebugPanel {

REGISTER(ListSelectorPopupElement) {
    FIELD(Button);
    FIELD(Label);
}

REGISTER(ActionsContainerPopup) {
    FIELD(TitleLabel);
    FIELD(CloseButton);
    FIELD(ContentParent);
}

REGISTER(ConsolePopup) {
    FIELD(TitleLabel);
    FIELD(CloseButton);
    FIELD(TextLabel);
}

REGISTER(LargeTextPopup) {
    FIELD(TitleLabel);
    FIELD(CloseButton);
    FIELD(TextLabel);
    FIELD(TextBlock);
    FIELD(LoadingBlock);
}

REGISTER(ListSelectorPopup) {
    FIELD(ElementPrefab);
    FIELD(TitleLabel);
    FIELD(CloseButton);
    FIELD(ContentParent);
    FIELD(FilterInputField);
}

void ActionsContainerPopup::Setup(const std::string& title, const Handle<RectTransform>& popupsParent,
                                  const Ref<Object>& owner, IDebugActionsContainer& container) {
    TitleLabel->SetText(title);
    _popupsParent = popupsParent;
    _containerOwner = owner;
    // Only a plain pointer is kept, so the owner stored above must be one that keeps this
    // container alive. Both have to be set before CreateWidgets reads them.
    _debugActionsContainer = &container;
    CloseButton->onClick += Action<>(this, &ActionsContainerPopup::WhenClosed);
    CreateWidgets();
}

void ActionsContainerPopup::CreateWidgets() {
    const MDebugPanel& panel = MDebugPanel::Instance();
    // Loops over a copy, so the container's list may change while widgets are being made.
    for (const Ref<IDebugAction>& action : std::vector(_debugActionsContainer->DebugActions())) {
        if (!action || !dynamic_cast<const DebugAction*>(action.Get())) return;
        // ContentParent serves twice: as the parent of the new widgets and as the rectangle that
        // limits their width.
        UseCases::CreateDebugActionWidgetUseCase::Execute(*panel.DebugActionsPrefabsData, action,
                                                          *panel.ControllersData, ContentParent, ContentParent,
                                                          _popupsParent);
    }
}

void ActionsContainerPopup::WhenClosed() { MDebugPanel::RemovePopup(GetGameObject()); }

void ConsolePopup::Setup(const std::string& title, const TextList& lines,
                         Ref<Raiseables::IListenRaiseable<std::string>> addLogRaiseable) {
    TitleLabel->SetText(title);
    CloseButton->onClick += Action<>(this, &ConsolePopup::WhenClosed);
    _addLogRaiseable = std::move(addLogRaiseable);
    // Every line gets its own line break, so the lines a and b become a, break, b, break, and a
    // later line can simply be appended.
    for (const std::string& line : lines) _stringBuilder.append(line).append("\n");
    TextLabel->SetText(_stringBuilder);
    // Subscribing comes after the first text is shown; without a source the console stays as it
    // is.
    if (_addLogRaiseable) _addLogRaiseable->SubscribeWhenRaised({this, &ConsolePopup::WhenAddLog});
}

void ConsolePopup::WhenAddLog(std::string line) {
    _stringBuilder.append(line).append("\n");
    TextLabel->SetText(_stringBuilder);
}

void ConsolePopup::OnDestroy() {
    // Names the same object and method as the subscription in Setup. Left subscribed, a later line
    // would call into a destroyed popup.
    if (_addLogRaiseable) _addLogRaiseable->UnsubscribeWhenRaised({this, &ConsolePopup::WhenAddLog});
}

void ConsolePopup::WhenClosed() { MDebugPanel::RemovePopup(GetGameObject()); }

void LargeTextPopup::Setup(const std::string& title) {
    TitleLabel->SetText(title);
    CloseButton->onClick += Action<>(this, &LargeTextPopup::WhenClosed);
    // Starts in the loading state, which lasts until SetText swaps the two blocks.
    TextBlock->SetActive(false);
    LoadingBlock->SetActive(true);
}

void LargeTextPopup::SetText(const std::string& text) {
    TextLabel->SetText(text);
    TextBlock->SetActive(true);
    LoadingBlock->SetActive(false);
}

void LargeTextPopup::WhenClosed() { Destroy(GetGameObject()); }

void ListSelectorPopup::Setup(const std::string& title, const TextList& elements, Action<int> elementSelected) {
    _elementSelectedAction = std::move(elementSelected);
    TitleLabel->SetText(title);
    CloseButton->onClick += Action<>(this, &ListSelectorPopup::WhenClosed);
    FilterInputField->onValueChanged += Action<const std::string&>(this, &ListSelectorPopup::WhenFilterChanged);
    std::vector<std::pair<std::string, int>> pairs;
    // Each text is paired with its position before sorting, so the callback gets the caller's
    // index. For the elements b, a the list shows a, b, and choosing a reports 1.
    for (size_t index = 0; index < elements.size(); ++index) pairs.emplace_back(elements[index], int(index));
    // Compares the texts alone and is stable, so duplicates stay in the caller's order. The
    // comparison goes by character code, which puts capitals before small letters.
    std::ranges::stable_sort(pairs, [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& [text, index] : pairs) {
        const Handle<ListSelectorPopupElement> element = Instantiate(ElementPrefab, ContentParent);
        element->Label->SetText(text);
        element->Button->onClick += Action<>(this, [this, index] { WhenElementSelected(index); });
        _elementInstances.push_back(element);
    }
}

void ListSelectorPopup::WhenFilterChanged(const std::string& filter) {
    // Filter and element texts go through the same normalisation, so they can be compared
    // directly. An empty key is found in every text and shows all elements again.
    const std::string key = Tarvo::StringExtensions::ToLowerNoSpaces(filter);
    for (const Handle<ListSelectorPopupElement>& element : _elementInstances) {
        if (!element) continue;
        const std::string text = Tarvo::StringExtensions::ToLowerNoSpaces(element->Label->GetText());
        element->GetGameObject()->SetActive(text.find(key) != std::string::npos);
    }
}

void ListSelectorPopup::WhenElementSelected(int index) {
    // The action is copied first because removing the popup may destroy this component and its
    // members. Calling it last also lets the callback open another popup once this one has left
    // the stack.
    const Action<int> selected = _elementSelectedAction;
    MDebugPanel::RemovePopup(GetGameObject());
    if (selected) selected(index);
}

void ListSelectorPopup::WhenClosed() { MDebugPanel::RemovePopup(GetGameObject()); }

}  // namespace MorvaneDebugPanel
