/*
 * Declares the popup components and the references their templates must provide. Each popup is an
 * instantiated template that stays unusable until its Setup has run, because Setup supplies the
 * title, connects the close button and hands over the content. Afterwards the popups are driven by
 * clicks, by raised log lines or by a later SetText.
 */
#pragma once

#include "debug/panel/DebugActions.h"

namespace engine {
class Button;
class InputField;
class Label;
class RectTransform;
}  // namespace engine

/// The popups that the rows open: a container's own rows, a console, a large text and a searchable list.
namespace MorvaneDebugPanel {

class IDebugActionsContainer;

// One entry of the list popup; the popup sets its text and connects its button.
class ListSelectorPopupElement : public Component {
public:
    // The member has the same name as its type, so the type has to be written with its namespace.
    Handle<engine::Button> Button;
    Handle<engine::Label> Label;

    REGISTERED(ListSelectorPopupElement, Component);
};

class ActionsContainerPopup : public Component {
public:
    void Setup(const std::string& title, const Handle<RectTransform>& popupsParent, const Ref<Object>& owner,
               IDebugActionsContainer& container);
    void WhenClosed();

    Handle<engine::Label> TitleLabel;
    Handle<engine::Button> CloseButton;
    Handle<engine::RectTransform> ContentParent;

private:
    void CreateWidgets();

    Handle<RectTransform> _popupsParent;
    Ref<Object> _containerOwner;  // keeps the container alive while the popup shows it
    // Not owned; valid only while _containerOwner holds the object behind it.
    IDebugActionsContainer* _debugActionsContainer = nullptr;

    REGISTERED(ActionsContainerPopup, Component);
};

class ConsolePopup : public Component {
public:
    void Setup(const std::string& title, const TextList& lines,
               Ref<Raiseables::IListenRaiseable<std::string>> addLogRaiseable);
    void WhenAddLog(std::string line);
    void WhenClosed();

    Handle<engine::Label> TitleLabel;
    Handle<engine::Button> CloseButton;
    Handle<engine::Label> TextLabel;

protected:
    void OnDestroy() override;

private:
    Ref<Raiseables::IListenRaiseable<std::string>> _addLogRaiseable;
    // The whole text shown so far; it only grows, and the label is set from it again after every
    // added line.
    std::string _stringBuilder;

    REGISTERED(ConsolePopup, Component);
};

class LargeTextPopup : public Component {
public:
    void Setup(const std::string& title);
    // Ends the loading state that Setup began; a further call replaces the text.
    void SetText(const std::string& text);
    void WhenClosed();

    Handle<engine::Label> TitleLabel;
    Handle<engine::Button> CloseButton;
    Handle<engine::Label> TextLabel;
    Handle<GameObject> TextBlock;
    Handle<GameObject> LoadingBlock;

    REGISTERED(LargeTextPopup, Component);
};

class ListSelectorPopup : public Component {
public:
    // The action receives the index in elements as passed in, not the place in the sorted list.
    void Setup(const std::string& title, const TextList& elements, Action<int> elementSelected);
    void WhenFilterChanged(const std::string& filter);
    void WhenElementSelected(int index);
    void WhenClosed();

    Handle<ListSelectorPopupElement> ElementPrefab;
    Handle<engine::Label> TitleLabel;
    Handle<engine::Button> CloseButton;
    Handle<engine::RectTransform> ContentParent;
    Handle<engine::InputField> FilterInputField;

private:
    // Includes the elements hidden by the filter, so that a later filter can show them again.
    std::vector<Handle<ListSelectorPopupElement>> _elementInstances;
    Action<int> _elementSelectedAction;

    REGISTERED(ListSelectorPopup, Component);
};

}  // namespace MorvaneDebugPanel
