/*
 * Sets up the rows of the debug panel and answers their input. An Init stores the callbacks,
 * writes the first text, attaches the input handlers and ends with the layout refresh. Rows that
 * edit a value call the setter and then show what the getter returns, so the display follows the
 * real state and not the input. Rows that open a list, a console or nested actions give
 * MDebugPanel a function that builds the popup, while the large text row creates its popup itself
 * and may fill it later.
 */
#include "debug/panel/DebugActionWidgets.h"

#include <limits>

#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/MDebugPanel.h"
#include "debug/panel/TextLayoutController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/tasks/TaskExtensions.h"

namespace MorvaneDebugPanel {

REGISTER(DebugActionWidget) {}

// The text handles are declared in the separate row classes and not in their base, so each
// registration has to list them again; the macro keeps those lists alike.
#define WIDGET_TEXT_FIELDS       \
    FIELD(TextLayoutController); \
    FIELD(Label)

REGISTER(ButtonDebugActionWidget) {
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}
REGISTER(ToggleDebugActionWidget) {
    WIDGET_TEXT_FIELDS;
    FIELD(Toggle);
}
REGISTER(InfoDebugActionWidget) { WIDGET_TEXT_FIELDS; }
REGISTER(DynamicInfoDebugActionWidget) { WIDGET_TEXT_FIELDS; }

#define SELECTOR_FIELDS \
    WIDGET_TEXT_FIELDS; \
    FIELD(InputField);  \
    FIELD(LeftButton);  \
    FIELD(RightButton)

REGISTER(IntSelectorDebugActionWidget) { SELECTOR_FIELDS; }
REGISTER(LongSelectorDebugActionWidget) { SELECTOR_FIELDS; }
REGISTER(FloatSelectorDebugActionWidget) { SELECTOR_FIELDS; }

REGISTER(ElementListSelectorDebugActionWidget) {
    FIELD(ListSelectorPopup);
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}
REGISTER(ButtonListSelectorDebugActionWidget) {
    FIELD(ListSelectorPopup);
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}
REGISTER(ButtonLargeInfoDebugActionWidget) {
    FIELD(LargeTextPopup);
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}
REGISTER(ButtonConsoleDebugActionWidget) {
    FIELD(ConsolePopup);
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}
REGISTER(ButtonActionsContainerDebugActionWidget) {
    FIELD(ActionsContainerPopup);
    WIDGET_TEXT_FIELDS;
    FIELD(Button);
}

// Runs last in the Init methods, because the refresh should work on the label's final text and
// needs the width limit set first. A row without a layout controller skips this step.
void DebugActionWidget::FinishInit(const Handle<RectTransform>& maxWidthRect,
                                   const Handle<MorvaneDebugPanel::TextLayoutController>& layout) {
    if (!layout) return;
    layout->MaxWidthRectTransform = maxWidthRect;
    layout->Refresh();
}

void ButtonDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect, const std::string& name, Action<> action,
                                   bool closePanelOnInput) {
    _action = std::move(action);
    _closePanelOnInput = closePanelOnInput;
    Label->SetText(name);
    // Nothing here takes the handler off again, so a row is meant to be initialised once.
    Button->onClick += Action<>(this, &ButtonDebugActionWidget::OnPress);
    FinishInit(maxWidthRect, TextLayoutController);
}

void ButtonDebugActionWidget::OnPress() {
    // The panel is hidden before the action runs, so a panel or popup that the action opens is not
    // closed by this call.
    if (_closePanelOnInput) MDebugPanel::Hide();
    if (_action) _action();
}

void ToggleDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect, const std::string& name,
                                   Action<bool> setAction, Callback<bool()> getAction, bool closePanelOnInput) {
    _setAction = std::move(setAction);
    _getAction = std::move(getAction);
    _closePanelOnInput = closePanelOnInput;
    Label->SetText(name);
    // The starting state is set silently and before the handler is attached, so building the row
    // does not call the setter.
    Toggle->SetIsOnSilently(_getAction());
    Toggle->onValueChanged += Action<bool>(this, &ToggleDebugActionWidget::WhenToggle);
    FinishInit(maxWidthRect, TextLayoutController);
}

// The argument is ignored and the state is read from the control. After the setter the getter has
// the last word: if the user switches on something that the setter refuses, the getter still
// returns false and the toggle goes back to off.
void ToggleDebugActionWidget::WhenToggle(bool) {
    if (_closePanelOnInput) MDebugPanel::Hide();
    _setAction(Toggle->IsOn());
    Toggle->SetIsOn(_getAction());
}

void InfoDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect, const std::string& info) {
    Label->SetText(info);
    FinishInit(maxWidthRect, TextLayoutController);
}

void DynamicInfoDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect, Callback<std::string()> getInfo) {
    _getInfoAction = std::move(getInfo);
    // The text must be there before FinishInit refreshes the layout. The updates of later frames
    // change the label alone and do not ask for another refresh.
    UpdateText();
    FinishInit(maxWidthRect, TextLayoutController);
}

void DynamicInfoDebugActionWidget::UpdateText() {
    // Without a callback, as before Init has run, the label keeps its text.
    if (_getInfoAction) Label->SetText(_getInfoAction());
}

namespace {

// Picks the parser at compile time from T; what is neither of the two integer types is read as a
// float. Text that is not a number, such as a lone minus sign, gives an empty result instead of an
// error.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    const Culture& culture = Culture::Current();
    if constexpr (std::is_same_v<T, int32_t>) {
        return TryParseInt(text, NumberStyle::Integer, culture);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return TryParseInt64(text, NumberStyle::Integer, culture);
    } else {
        return TryParseFloat(text, NumberStyle::Float, culture);
    }
}

}  // namespace

template <class T>
void NumberSelectorWidget<T>::Init(const Handle<RectTransform>& maxWidthRect, const std::string& name, T step,
                                   Action<T> setAction, Callback<T()> getAction) {
    _setAction = std::move(setAction);
    _getAction = std::move(getAction);
    _step = step;
    Label->SetText(name);
    // Needs the getter stored above. It also comes before the handlers are attached, so the first
    // text is not taken for input.
    ShowValue(_getAction(), true);
    InputField->onValueChanged +=
        Action<const std::string&>(this, [this](const std::string& text) { WhenValueChanged(text); });
    LeftButton->onClick += Action<>(this, [this] { StepLeft(); });
    RightButton->onClick += Action<>(this, [this] { StepRight(); });
    FinishInit(maxWidthRect, TextLayoutController);
}

template <class T>
void NumberSelectorWidget<T>::WhenValueChanged(const std::string& text) {
    // Text that does not parse changes neither the value nor the field, so the user can go on
    // typing a half-finished number.
    if (const std::optional<T> value = ParseNumber<T>(text)) SetNewValue(*value);
}

// Typing and both step buttons end here. The field shows the value read back, not the one passed
// in: with a setter that limits to 100, a step of 10 from 95 passes 105, and the field then shows
// 100.
template <class T>
void NumberSelectorWidget<T>::SetNewValue(T value) {
    _setAction(value);
    ShowValue(_getAction(), false);
}

template <class T>
void NumberSelectorWidget<T>::Refresh() {
    // Picks up a value changed elsewhere; the setter is not called.
    ShowValue(_getAction(), false);
}

// Integers are added as unsigned numbers, where overflow is defined, and cast back. For int32_t,
// 2147483647 with a step of 1 up becomes 2147483648 unsigned, which is -2147483648 again as a
// signed value. A negative step works the same way and moves against the button's direction.
// Floats use plain addition and subtraction.
template <class T>
T NumberSelectorWidget<T>::Stepped(T value, bool up) const {
    if constexpr (std::is_integral_v<T>) {
        // Wraps at the type's limits, as the row promises, without signed overflow.
        using U = std::make_unsigned_t<T>;
        const U sum = up ? static_cast<U>(static_cast<U>(value) + static_cast<U>(_step))
                         : static_cast<U>(static_cast<U>(value) - static_cast<U>(_step));
        return static_cast<T>(sum);
    } else {
        return up ? value + _step : value - _step;
    }
}

template <class T>
void NumberSelectorWidget<T>::ShowValue(T value, bool initial) {
    // The first text follows the player's locale; later floats are written with a point.
    const Culture& culture = initial || std::is_integral_v<T> ? Culture::Current() : Culture::Invariant();
    // Written silently, as a change event from here would lead back through WhenValueChanged to
    // the setter.
    InputField->SetTextSilently(Format(culture, "{0}", value));
}

// The template's bodies are in this source file, so the types it is used with must be instantiated
// here. Another number type needs a line here and, unless it parses as a float, a branch in
// ParseNumber.
template class NumberSelectorWidget<int32_t>;
template class NumberSelectorWidget<int64_t>;
template class NumberSelectorWidget<float>;

void ElementListSelectorDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                                const Handle<RectTransform>& popupsParent, const std::string& name,
                                                const TextList& elements, Action<int> setAction,
                                                Callback<int()> getAction, bool refreshEveryFrame) {
    _popupsParent = popupsParent;
    _name = name;
    _elements = elements;
    _setAction = std::move(setAction);
    _getAction = std::move(getAction);
    _refreshEveryFrame = refreshEveryFrame;
    Button->onClick += Action<>(this, &ElementListSelectorDebugActionWidget::OnPress);
    // This gives the label its first text, so the name, the elements and the getter must be stored
    // before it.
    RefreshName();
    FinishInit(maxWidthRect, TextLayoutController);
}

void ElementListSelectorDebugActionWidget::RefreshName() {
    if (_elements.empty()) return;
    // A choice outside the list keeps the label as it was, and the rows after this one are still built.
    const int index = _getAction();
    // With three elements the indices 0 to 2 pass, while -1 and 3 are logged. The negative test
    // comes first, so the cast to an unsigned size sees no negative number.
    if (index < 0 || static_cast<size_t>(index) >= _elements.size()) {
        engine::Log::Error(Concat("\"", _name, "\" has no choice ", index));
        return;
    }
    // A row named "Quality" whose current element is "High" reads "Quality: High".
    Label->SetText(Concat(_name, ": ", _elements[static_cast<size_t>(index)]));
}

void ElementListSelectorDebugActionWidget::Update() {
    if (_refreshEveryFrame) RefreshName();
}

void ElementListSelectorDebugActionWidget::OnPress() {
    // The panel gets a function instead of a finished popup: it supplies the parent, and the
    // function returns the new popup's object to it. The member ListSelectorPopup is the template
    // that is copied, which is why the type has to be written with its namespace.
    MDebugPanel::AddPopup(
        {this, [this](const Handle<RectTransform>& parent) {
             const Handle<MorvaneDebugPanel::ListSelectorPopup> popup = Instantiate(ListSelectorPopup, parent);
             popup->Setup(_name, _elements, {this, &ElementListSelectorDebugActionWidget::WhenElementSelected});
             return popup->GetGameObject();
         }});
}

void ElementListSelectorDebugActionWidget::WhenElementSelected(int index) {
    _setAction(index);
    // The label is rebuilt through the getter, so a choice that the setter did not take is not
    // shown as chosen.
    RefreshName();
}

void ButtonListSelectorDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                               const Handle<RectTransform>& popupsParent, const std::string& name,
                                               Callback<TextList()> getElements, Action<int> elementSelected,
                                               bool closePanelOnInput) {
    _popupsParent = popupsParent;
    _getElementsFunc = std::move(getElements);
    _elementSelectedAction = std::move(elementSelected);
    _closePanelOnInput = closePanelOnInput;
    Label->SetText(name);
    Button->onClick += Action<>(this, &ButtonListSelectorDebugActionWidget::OnPress);
    FinishInit(maxWidthRect, TextLayoutController);
}

void ButtonListSelectorDebugActionWidget::OnPress() {
    MDebugPanel::AddPopup({this, [this](const Handle<RectTransform>& parent) {
                               const Handle<MorvaneDebugPanel::ListSelectorPopup> popup =
                                   Instantiate(ListSelectorPopup, parent);
                               // The elements are fetched while the popup is being built, so every
                               // opening shows the list as it is then. The label doubles as the
                               // popup's title.
                               popup->Setup(Label->GetText(), _getElementsFunc(),
                                            {this, &ButtonListSelectorDebugActionWidget::WhenElementSelected});
                               return popup->GetGameObject();
                           }});
}

// The index counts into the list fetched for the popup. As with the plain button, hiding comes
// before the action.
void ButtonListSelectorDebugActionWidget::WhenElementSelected(int index) {
    if (_closePanelOnInput) MDebugPanel::Hide();
    _elementSelectedAction(index);
}

// The part both Init overloads share. They store their own callback first, so the row is complete
// once the click handler is attached.
void ButtonLargeInfoDebugActionWidget::InitCommon(const Handle<RectTransform>& maxWidthRect,
                                                  const Handle<RectTransform>& popupsParent, const std::string& name) {
    _popupsParent = popupsParent;
    Label->SetText(name);
    Button->onClick += Action<>(this, &ButtonLargeInfoDebugActionWidget::OnPress);
    FinishInit(maxWidthRect, TextLayoutController);
}

void ButtonLargeInfoDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                            const Handle<RectTransform>& popupsParent, const std::string& name,
                                            Callback<std::string()> infoAction) {
    _infoAction = std::move(infoAction);
    InitCommon(maxWidthRect, popupsParent, name);
}

void ButtonLargeInfoDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                            const Handle<RectTransform>& popupsParent, const std::string& name,
                                            Callback<Task<std::string>()> infoAsyncAction) {
    _infoAsyncAction = std::move(infoAsyncAction);
    InitCommon(maxWidthRect, popupsParent, name);
}

// A click handler cannot wait for a task, so the coroutine is started here and left to finish by
// itself.
void ButtonLargeInfoDebugActionWidget::OnPress() { FireAndForget(ShowInfo()); }

// Opens the popup with its title at once and then fills it, so a slow text does not delay the
// opening. A direct callback takes precedence over an asynchronous one; with neither, the popup
// stays at its title.
Task<> ButtonLargeInfoDebugActionWidget::ShowInfo() {
    const Handle<MorvaneDebugPanel::LargeTextPopup> popup = Instantiate(LargeTextPopup, _popupsParent);
    popup->Setup(Label->GetText());
    if (_infoAction) {
        popup->SetText(_infoAction());
        co_return;
    }
    if (!_infoAsyncAction) co_return;
    // What follows the wait uses local variables and no members, so it does not need the row to be
    // there still.
    const std::string text = co_await _infoAsyncAction();
    if (popup) popup->SetText(text);  // the player may have closed it meanwhile
}

void ButtonConsoleDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                          const Handle<RectTransform>& popupsParent, const std::string& name,
                                          Callback<TextList()> logsAction,
                                          Ref<Raiseables::IListenRaiseable<std::string>> addLogRaiseable) {
    _popupsParent = popupsParent;
    _logsAction = std::move(logsAction);
    _addLogRaiseable = std::move(addLogRaiseable);
    Label->SetText(name);
    Button->onClick += Action<>(this, &ButtonConsoleDebugActionWidget::OnPress);
    FinishInit(maxWidthRect, TextLayoutController);
}

void ButtonConsoleDebugActionWidget::OnPress() {
    MDebugPanel::AddPopup({this, [this](const Handle<RectTransform>& parent) {
                               const Handle<MorvaneDebugPanel::ConsolePopup> popup = Instantiate(ConsolePopup, parent);
                               // The log lines are asked for again at each opening. The raiseable
                               // is just passed on; the row itself does not listen to it.
                               popup->Setup(Label->GetText(), _logsAction(), _addLogRaiseable);
                               return popup->GetGameObject();
                           }});
}

void ButtonActionsContainerDebugActionWidget::Init(const Handle<RectTransform>& maxWidthRect,
                                                   const Handle<RectTransform>& popupsParent, const std::string& name,
                                                   const Ref<ButtonActionsContainerDebugAction>& container,
                                                   bool clearOnInstantiate,
                                                   const Event<IDebugActionsContainer&>& instantiateAction) {
    _popupsParent = popupsParent;
    _debugActionsContainer = container;
    _clearOnInstantiate = clearOnInstantiate;
    _instantiateAction = instantiateAction;
    Label->SetText(name);
    Button->onClick += Action<>(this, &ButtonActionsContainerDebugActionWidget::OnPress);
    FinishInit(maxWidthRect, TextLayoutController);
}

// The container is filled before the popup is requested, so the popup is set up with the finished
// actions. If the handlers add three actions per press, clearing keeps it at three; without
// clearing, a second press adds three more to whatever the container still holds.
void ButtonActionsContainerDebugActionWidget::OnPress() {
    if (_clearOnInstantiate) _debugActionsContainer->Clear();
    _instantiateAction(*_debugActionsContainer);
    MDebugPanel::AddPopup(
        {this, [this](const Handle<RectTransform>& parent) {
             const Handle<MorvaneDebugPanel::ActionsContainerPopup> popup = Instantiate(ActionsContainerPopup, parent);
             // The last two arguments are the same object, once as a shared reference and once as
             // a plain one. The popup itself hangs under the parent the panel gave; _popupsParent
             // is handed on to it.
             popup->Setup(Label->GetText(), _popupsParent, _debugActionsContainer, *_debugActionsContainer);
             return popup->GetGameObject();
         }});
}

}  // namespace MorvaneDebugPanel
