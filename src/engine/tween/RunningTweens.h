#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// The list of living tweens that are not inside a sequence. It keeps them, and steps them once a frame.
class RunningTweens {
public:
    template <class T>
    static Ref<T> Add(Ref<T> tween) {
        List().push_back(tween);
        return tween;
    }

    static void StepFrame();
    static void DropAll();
    static std::vector<Ref<Tween>> All();

private:
    static std::vector<Ref<Tween>>& List();
};

}  // namespace engine
