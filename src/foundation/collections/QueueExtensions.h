/*
 * Pushes a range onto the back of a queue, so the range's first element is the first of them to
 * come out.
 */
#pragma once

#include <queue>

namespace Tarvo::QueueExtensions {

template <class T, class Items>
void EnqueueRange(std::queue<T>& queue, const Items& elements) {
    for (const auto& element : elements) queue.push(element);
}

}  // namespace Tarvo::QueueExtensions
