/*
 * Hands the data and callbacks of debug actions over to the widgets that draw them, and holds the
 * constructors that store those callbacks. An InitWidget call receives the widget as a general
 * DebugActionWidget, narrows it through WidgetOfKind to the type its action kind needs, and calls
 * Init with what the action holds. Simple rows pass only the width reference, while the other
 * kinds also pass popupsParent. Callbacks are passed along without being invoked here, so the
 * widget decides when they run. The actions container, declared with the sections, has its
 * InitWidget here too.
 */
#include "debug/panel/DebugActions.h"

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugActionsSection.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace MorvaneDebugPanel {

namespace {
// Narrows the widget to W or throws. A mismatch means that the template used for an action kind
// carries another widget type. Throwing here names the expected type before Init is reached,
// instead of leaving an empty handle to fail at the call.
template <class W>
Handle<W> WidgetOfKind(const Handle<DebugActionWidget>& widget) {
    const Handle<W> typed = widget.As<W>();
    if (!typed) throw CastError(Concat("the widget template does not carry a ", ReadableName(typeid(W))));
    return typed;
}
}  // namespace

void InfoDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>&,
                                 const Handle<DebugActionWidget>& widget) {
    // The text goes in as the result of one Name() call, so a later SetName does not reach the
    // widget through this path.
    WidgetOfKind<InfoDebugActionWidget>(widget)->Init(maxWidthRect, Name());
}

void DynamicInfoDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>&,
                                        const Handle<DebugActionWidget>& widget) {
    // Passes the callback where InfoDebugAction passes Name(). Calling Name() here would run the
    // callback once and freeze its result, while the callback itself lets the widget read a fresh
    // text.
    WidgetOfKind<DynamicInfoDebugActionWidget>(widget)->Init(maxWidthRect, m_getInfoAction);
}

ButtonDebugAction::ButtonDebugAction(std::string name, Action<> action, bool closePanelOnInput)
    : m_action(std::move(action)), m_closePanelOnInput(closePanelOnInput) {
    // The name is set in the body because m_name is private to DebugAction, which has no
    // constructor that takes it. During construction the virtual SetName resolves to the version
    // known to this class, so an override in a further derived class would not run.
    SetName(std::move(name));
}

void ButtonDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>&,
                                   const Handle<DebugActionWidget>& widget) {
    WidgetOfKind<ButtonDebugActionWidget>(widget)->Init(maxWidthRect, Name(), m_action, m_closePanelOnInput);
}

ToggleDebugAction::ToggleDebugAction(std::string name, Action<bool> setAction, Callback<bool()> getAction,
                                     bool closePanelOnInput)
    : m_setAction(std::move(setAction)), m_getAction(std::move(getAction)), m_closePanelOnInput(closePanelOnInput) {
    SetName(std::move(name));
}

void ToggleDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>&,
                                   const Handle<DebugActionWidget>& widget) {
    // The action stores no on/off value. The widget gets the getter to read the state and the
    // setter to change it, so the state stays with the game code.
    WidgetOfKind<ToggleDebugActionWidget>(widget)->Init(maxWidthRect, Name(), m_setAction, m_getAction,
                                                        m_closePanelOnInput);
}

// Kept out of the header because it needs the complete Widget type, of which the header has only a
// forward declaration.
template <class T, class Widget>
void NumberSelectorDebugAction<T, Widget>::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                                      const Handle<RectTransform>&,
                                                      const Handle<DebugActionWidget>& widget) {
    WidgetOfKind<Widget>(widget)->Init(maxWidthRect, Name(), m_step, m_setAction, m_getAction);
}

// These explicit instantiations emit InitWidget for the three number types, since its body is
// visible only in this source file. A new pairing of number and widget needs its own line here,
// after the definition above, or code that uses it fails to link.
template class NumberSelectorDebugAction<int32_t, IntSelectorDebugActionWidget>;
template class NumberSelectorDebugAction<int64_t, LongSelectorDebugActionWidget>;
template class NumberSelectorDebugAction<float, FloatSelectorDebugActionWidget>;

ButtonListSelectorDebugAction::ButtonListSelectorDebugAction(std::string name, Callback<TextList()> getElements,
                                                             Action<int> elementSelected, bool closePanelOnInput)
    : m_getElementsFunc(std::move(getElements)),
      m_elementSelectedAction(std::move(elementSelected)),
      m_closePanelOnInput(closePanelOnInput) {
    SetName(std::move(name));
}

void ButtonListSelectorDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                               const Handle<RectTransform>& popupsParent,
                                               const Handle<DebugActionWidget>& widget) {
    WidgetOfKind<ButtonListSelectorDebugActionWidget>(widget)->Init(
        maxWidthRect, popupsParent, Name(), m_getElementsFunc, m_elementSelectedAction, m_closePanelOnInput);
}

ElementListSelectorDebugAction::ElementListSelectorDebugAction(std::string name, TextList elements,
                                                               Action<int> setAction, Callback<int()> getAction,
                                                               bool refreshEveryFrame)
    : m_elements(std::move(elements)),
      m_setAction(std::move(setAction)),
      m_getAction(std::move(getAction)),
      m_refreshEveryFrame(refreshEveryFrame) {
    SetName(std::move(name));
}

void ElementListSelectorDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                                const Handle<RectTransform>& popupsParent,
                                                const Handle<DebugActionWidget>& widget) {
    // The elements go in as stored texts, unlike those of the button list, which go in as a
    // callback. The refresh flag is only forwarded; the action itself does no polling.
    WidgetOfKind<ElementListSelectorDebugActionWidget>(widget)->Init(maxWidthRect, popupsParent, Name(), m_elements,
                                                                     m_setAction, m_getAction, m_refreshEveryFrame);
}

ButtonLargeInfoDebugAction::ButtonLargeInfoDebugAction(std::string name, Callback<std::string()> infoAction)
    : m_infoAction(std::move(infoAction)) {
    SetName(std::move(name));
}

void ButtonLargeInfoDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                            const Handle<RectTransform>& popupsParent,
                                            const Handle<DebugActionWidget>& widget) {
    WidgetOfKind<ButtonLargeInfoDebugActionWidget>(widget)->Init(maxWidthRect, popupsParent, Name(), m_infoAction);
}

ButtonLargeInfoAsyncDebugAction::ButtonLargeInfoAsyncDebugAction(std::string name,
                                                                 Callback<Task<std::string>()> infoAction)
    : m_infoAction(std::move(infoAction)) {
    SetName(std::move(name));
}

void ButtonLargeInfoAsyncDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                                 const Handle<RectTransform>& popupsParent,
                                                 const Handle<DebugActionWidget>& widget) {
    // Uses the same widget type as the synchronous ButtonLargeInfoDebugAction. Only the callback's
    // result, Task<std::string> instead of std::string, tells the two Init calls apart, so that
    // widget has to accept both.
    WidgetOfKind<ButtonLargeInfoDebugActionWidget>(widget)->Init(maxWidthRect, popupsParent, Name(), m_infoAction);
}

ButtonConsoleDebugAction::ButtonConsoleDebugAction(std::string name, Callback<TextList()> logsAction,
                                                   LineListener addLogRaiseable)
    : m_logsAction(std::move(logsAction)), m_addLogRaiseable(std::move(addLogRaiseable)) {
    SetName(std::move(name));
}

void ButtonConsoleDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                          const Handle<RectTransform>& popupsParent,
                                          const Handle<DebugActionWidget>& widget) {
    // Two sources feed the console widget: m_logsAction yields a whole list of lines on request,
    // and m_addLogRaiseable is what it can listen to for further lines.
    WidgetOfKind<ButtonConsoleDebugActionWidget>(widget)->Init(maxWidthRect, popupsParent, Name(), m_logsAction,
                                                               m_addLogRaiseable);
}

void ButtonActionsContainerDebugAction::InitWidget(const Handle<RectTransform>& maxWidthRect,
                                                   const Handle<RectTransform>& popupsParent,
                                                   const Handle<DebugActionWidget>& widget) {
    // The widget gets the container itself, not a copy of its list, so it can read DebugActions()
    // as late as the opening of the popup. Actions added after the row was built are then
    // included.
    WidgetOfKind<ButtonActionsContainerDebugActionWidget>(widget)->Init(maxWidthRect, popupsParent, Name(),
                                                                        Ref<ButtonActionsContainerDebugAction>(this),
                                                                        ClearOnInstantiate, OnInstantiate);
}

}  // namespace MorvaneDebugPanel
