#pragma once

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "ui/transitions/Subject.h"
#include "ui/transitions/TweenOutput.h"

/// A plain model that a view can be bound to.
template <class M>
class Model : public Object, public IModel<M> {
public:
    std::string ViewResourcePath() const override { return viewResourcePath; }

protected:
    std::string viewResourcePath;
};

/// A model that is a component, and names its view's template in content.
template <class M>
class ComponentModel : public Component, public IModel<M> {
public:
    std::string ViewResourcePath() const override { return viewResourcePath; }

private:
    std::string viewResourcePath;

    REGISTERED_TEMPLATE(ComponentModel, Component) { FIELD(viewResourcePath); }
};

/// Shows one model, which knows its view in turn.
template <class M>
class ComponentView : public Component {
public:
    const Ref<M>& Model() const { return m_model; }

    void SetModel(Ref<M> model) {
        if (m_model) {
            m_model->SetView(nullptr);
            StopObserving(m_model);
        }
        m_model = std::move(model);
        if (m_model) {
            m_model->SetView(this);
            StartObserving(m_model);
        }
    }

protected:
    virtual void StartObserving(const Ref<M>& model) {}
    virtual void StopObserving(const Ref<M>& model) {}

private:
    Ref<M> m_model;

    REGISTERED_TEMPLATE(ComponentView, Component) {}
};

/// Watches one model, which does not know of it. `M` is a reference or an optional value.
template <class M>
class ComponentObserver : public Component {
public:
    const M& Model() const { return m_model; }

    void SetModel(M model) {
        if (m_model) StopObserving(m_model);
        m_model = std::move(model);
        if (m_model) StartObserving(m_model);
    }

protected:
    virtual void StartObserving(const M& model) = 0;
    virtual void StopObserving(const M& model) = 0;

private:
    M m_model{};

    REGISTERED_TEMPLATE(ComponentObserver, Component) {}
};

namespace ComponentMVC {

/// Makes the view that a component model names, below that model's object.
template <class V, class M>
Handle<V> InstantiateView(const Handle<M>& model) {
    const Handle<V> source = Resources::Load<V>(model->ViewResourcePath());
    if (!source)
        throw Error("The provided path does not reference correct Observer type: " + model->ViewResourcePath());
    const Handle<V> view = Instantiate(source);
    view->SetModel(model.Lock());
    view->GetTransform()->SetParent(model->GetTransform());
    model->SetView(view);
    return view;
}

}  // namespace ComponentMVC

/// A list that announces `Add`, `Insert` and `Remove` before it changes. Its other changes are silent.
template <class T>
class ListSubject : public Object {
public:
    struct ListChangedEventArgs {
        T Item;
    };

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        ItemAdded({item});
        if (index < 0 || index > Count()) throw RangeError("Index must be within the bounds of the list.");
        m_list.insert(m_list.begin() + index, std::move(item));
    }
    bool Remove(const T& item) {
        ItemRemoved({item});
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { m_list.erase(m_list.begin() + (&m_list.at(index) - m_list.data())); }
    void Clear() { m_list.clear(); }

    T& operator[](int index) { return m_list.at(index); }
    int IndexOf(const T& item) const {
        const auto place = std::ranges::find(m_list, item);
        return place == m_list.end() ? -1 : static_cast<int>(place - m_list.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<T>& array, int start) const {
        for (const T& item : m_list) array.at(start++) = item;
    }
    int Count() const { return static_cast<int>(m_list.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

    Event<const ListChangedEventArgs&> ItemAdded;
    Event<const ListChangedEventArgs&> ItemRemoved;

private:
    std::vector<T> m_list;
};

/// Keeps its object active exactly while a subject holds true.
class ActivateBoolObserver : public ComponentObserver<Ref<TransitionFramework::Subject<bool>>> {
    using BoolSubject = TransitionFramework::Subject<bool>;

    void OnEnable() override { SetActive(Model() && Model()->GetValue()); }
    void OnDestroy() override { SetModel(nullptr); }
    void StartObserving(const Ref<BoolSubject>& subject) override;
    void StopObserving(const Ref<BoolSubject>& subject) override;
    void HandleBoolChanged(BoolSubject::EventArgs& event) { SetActive(event.NewValue); }
    void SetActive(bool active);

    REGISTERED(ActivateBoolObserver, ComponentObserver);
};

/// Has no behaviour; it only marks an object as a date display.
class FriendlyDateTimeView : public Component {
    REGISTERED(FriendlyDateTimeView, Component);
};

namespace TransitionFramework {

/// Follows a float subject with a tween. A display extends `HandleFloatUpdate`.
class FloatView : public ComponentView<Subject<float>>, public IFloatTweenOutputHelper {
public:
    float TweenDuration() const { return tweenDuration; }
    const std::string& EaseType() const { return easeType; }

    float GetStartValue() override { return m_currentValue; }
    void Output(float value) override { HandleFloatUpdate(value); }

protected:
    void StartObserving(const Ref<Subject<float>>& subject) override;
    void StopObserving(const Ref<Subject<float>>& subject) override;
    virtual Ref<Transition> CreateUpdateTransition(float oldValue, float newValue);
    virtual void HandleFloatUpdate(float value) { m_currentValue = value; }

private:
    void HandleSubjectChanged(SubjectChangedEventArgs<float>& event);

    bool instantWhenDecreasing = false;
    float tweenDuration = 0;
    std::string easeType = "Linear";
    float m_currentValue = 0;

    REGISTERED(FloatView, ComponentView);
};

}  // namespace TransitionFramework
