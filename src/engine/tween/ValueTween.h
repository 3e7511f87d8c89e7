#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Takes up to four numbers from where they are at its first run to an end value. Made by the functions of Tweens.h.
class ValueTween : public Tween {
public:
    using Reader = std::function<Vector4()>;
    using Writer = std::function<void(Vector4)>;

    ValueTween(Reader read, Writer write, Vector4 end, float duration);

    /// The end value is an offset from the start value.
    Ref<ValueTween> SetRelative(bool relative = true);
    /// Jumps to the end value now and tweens to the value that was there.
    Ref<ValueTween> From();

private:
    void Pose(double time, const Move& move) override;
    void PoseAtStart() override;
    void ReadStart();

    Reader m_read;
    Writer m_write;
    Vector4 m_start{};
    Vector4 m_end;
    bool m_relative = false;
    bool m_startKnown = false;
};

}  // namespace engine
