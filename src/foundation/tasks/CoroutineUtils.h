#pragma once

#include "foundation/Prelude.h"

namespace CoroutineUtils {

/// Runs a routine on an object of its own, which survives scene loads and goes when the routine has ended.
RoutineHandle StartCoroutine(std::string name, Routine routine);

}  // namespace CoroutineUtils

namespace Tarvo {

namespace CoroutineExtensions {
/// The task stays pending when the routine is stopped or throws.
Task<> ToTask(Routine routine, const Handle<Component>& runner);
}  // namespace CoroutineExtensions

namespace IEnumeratorExtensions {
inline Task<> RunAsTask(Routine enumerator, const Handle<Component>& runner) {
    return CoroutineExtensions::ToTask(std::move(enumerator), runner);
}
}  // namespace IEnumeratorExtensions

}  // namespace Tarvo
