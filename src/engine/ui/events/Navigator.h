#pragma once

#include <optional>

#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Reads keys and gamepads and sends moves, submits and cancels to the selected object. A held direction repeats.
class Navigator {
public:
    void Process(const Handle<GameObject>& selected);

private:
    std::optional<MoveDirection> NextMove(bool withKeyboard);

    std::optional<MoveDirection> m_held;
    float m_nextRepeat = 0;
};

}  // namespace engine
