#include "foundation/tasks/CoroutineUtils.h"

#include "engine/core/Register.h"

namespace CoroutineUtils {
namespace {

/// Only there to have routines run on it.
class EmptyClass : public Component {
    REGISTERED(EmptyClass, Component);
};

REGISTER_AS(EmptyClass, "CoroutineUtils.EmptyClass") {}

Routine Carry(Routine routine, Handle<Component> carrier) {
    co_await carrier->StartRoutine(std::move(routine));
    Destroy(carrier->GetGameObject());
}

}  // namespace

RoutineHandle StartCoroutine(std::string name, Routine routine) {
    const Handle<EmptyClass> carrier = GameObject::Create(std::move(name))->AddComponent<EmptyClass>();
    KeepAcrossScenes(carrier);
    return carrier->StartRoutine(Carry(std::move(routine), carrier));
}

}  // namespace CoroutineUtils

static Routine CompleteAfter(Routine routine, CompletionSource<> source) {
    co_await std::move(routine);
    source.SetResult();
}

Task<> Tarvo::CoroutineExtensions::ToTask(Routine routine, const Handle<Component>& runner) {
    const CompletionSource<> source;
    runner->StartRoutine(CompleteAfter(std::move(routine), source));
    return source.GetTask();
}
