/*
 * Binds components to subjects so that they follow a value. Subscribing calls the handler at once
 * with the present value; later changes switch an object on or off, or add a tween to the event,
 * which the code that set the value has to begin.
 */
#include "ui/transitions/ComponentView.h"

#include "ui/transitions/TweenFactory.h"

REGISTER(ActivateBoolObserver) {}
REGISTER(FriendlyDateTimeView) {}

void ActivateBoolObserver::StartObserving(const Ref<BoolSubject>& subject) {
    subject->Changed += {this, &ActivateBoolObserver::HandleBoolChanged};
}

void ActivateBoolObserver::StopObserving(const Ref<BoolSubject>& subject) {
    subject->Changed -= {this, &ActivateBoolObserver::HandleBoolChanged};
}

void ActivateBoolObserver::SetActive(bool active) {
    // Subjects notify from a copy of their handler list, so a call may still come after
    // unsubscribing.
    if (!IsDestroyed()) GetGameObject()->SetActive(active);
}

namespace TransitionFramework {

REGISTER(FloatView) {
    FIELD(instantWhenDecreasing);
    FIELD(tweenDuration);
    FIELD(easeType);
}

void FloatView::StartObserving(const Ref<Subject<float>>& subject) {
    subject->Changed += {this, &FloatView::HandleSubjectChanged};
}
void FloatView::StopObserving(const Ref<Subject<float>>& subject) {
    subject->Changed -= {this, &FloatView::HandleSubjectChanged};
}

void FloatView::HandleSubjectChanged(SubjectChangedEventArgs<float>& event) {
    if (event.Initialising) {
        HandleFloatUpdate(event.NewValue);
    } else if (event.NewValue != event.OldValue) {
        // Starts from the value on display, which may be midway through an earlier tween, not from
        // OldValue.
        event.Transitions.push_back(CreateUpdateTransition(m_currentValue, event.NewValue));
    }
}

Ref<Transition> FloatView::CreateUpdateTransition(float oldValue, float newValue) {
    // With instantWhenDecreasing, 5 to 3 takes no time, while 3 to 5 takes tweenDuration.
    const float duration = oldValue > newValue && instantWhenDecreasing ? 0 : tweenDuration;
    return TweenFactory::ValueTo(GetGameObject(), newValue, this, nullptr, duration,
                                 TweenFactory::GetEaserByName(easeType));
}

}  // namespace TransitionFramework
