#pragma once

#include <algorithm>

#include "ui/transitions/Transition.h"

template <class M>
class ComponentView;

/// The contract between a model and the component that shows it.
template <class M>
class IModel {
public:
    virtual ~IModel() = default;
    virtual std::string ViewResourcePath() const = 0;

    Handle<ComponentView<M>> View() const { return m_view; }
    void SetView(Handle<ComponentView<M>> view) { m_view = std::move(view); }

private:
    Handle<ComponentView<M>> m_view;
};

namespace TransitionFramework {

template <class T>
struct SubjectChangedEventArgs : TransitionListEventArgs {
    T OldValue;
    T NewValue;
    bool Initialising;  // true for the call that a handler gets on subscribing
};

/// A value that tells its handlers each time it is set, changed or not. They may answer with transitions. Hold it by
/// `Ref`, and subscribe with `subject->Changed += {this, &Fog::OnAreaChanged}`.
template <class T>
class Subject : public Object, public IModel<Subject<T>> {
public:
    using EventArgs = SubjectChangedEventArgs<T>;
    using Handler = Action<EventArgs&>;

    class ChangedEvent {
    public:
        /// Calls the new handler at once with the present value, and begins the transitions that it adds.
        void operator+=(Handler handler) {
            std::erase_if(m_subject.ChangedInternal, [](const Handler& listed) { return !listed; });
            m_subject.ChangedInternal.push_back(handler);
            EventArgs event{{}, m_subject.m_value, m_subject.m_value, true};
            handler(event);
            event.CreatePriorityTransition()->Begin();
        }

        void operator-=(const Handler& handler) {
            auto& handlers = m_subject.ChangedInternal;
            if (const auto place = std::ranges::find(handlers, handler); place != handlers.end()) handlers.erase(place);
        }

        Subject& m_subject;
    };

    explicit Subject(T value) : m_value(std::move(value)) {}
    Subject(const Subject&) = delete;

    const T& GetValue() const { return m_value; }
    operator const T&() const { return m_value; }

    /// Returns the handlers' transitions as one, for the caller to begin. A failing handler ends the notification.
    Ref<Transition> SetValue(T value, bool initialising = false) {
        EventArgs event{{}, std::exchange(m_value, value), value, initialising};
        for (const Handler& handler : std::vector(ChangedInternal)) handler(event);
        return event.CreatePriorityTransition();
    }

    bool HasChangedListener() const {
        return std::ranges::any_of(ChangedInternal, [](const Handler& handler) { return static_cast<bool>(handler); });
    }
    std::string ViewResourcePath() const override { throw StateError("The method or operation is not implemented."); }

    ChangedEvent Changed{*this};

private:
    T m_value;
    std::vector<Handler> ChangedInternal;
};

}  // namespace TransitionFramework
