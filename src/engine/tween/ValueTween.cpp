/*
 * Mixes a start and an end value by the eased progress and writes the result; each path that
 * writes calls ReadStart first, which reads the start only once.
 */
#include "engine/tween/ValueTween.h"

#include <utility>

namespace engine {

ValueTween::ValueTween(Reader read, Writer write, Vector4 end, float duration)
    : Tween(duration, Ease::OutQuad), m_read(std::move(read)), m_write(std::move(write)), m_end(end) {}

Ref<ValueTween> ValueTween::SetRelative(bool relative) {
    m_relative = relative;
    return this;
}

Ref<ValueTween> ValueTween::From() {
    if (!IsFree() || HasLostTarget()) return this;
    ReadStart();
    // Swapped after any relative offset has been added, so the old value becomes the end.
    std::swap(m_start, m_end);
    m_write(m_start);
    return this;
}

void ValueTween::ReadStart() {
    if (std::exchange(m_startKnown, true)) return;
    m_start = m_read();
    if (m_relative) m_end += m_start;
}

void ValueTween::Pose(double time, const Move&) {
    ReadStart();
    const float progress = Progress(time);
    // At 1 the end is written exactly, without rounding.
    m_write(progress == 1 ? m_end : m_start + (m_end - m_start) * progress);
}

void ValueTween::PoseAtStart() {
    ReadStart();
    m_write(m_start);
}

}  // namespace engine
