#include "standins/operator/OperatorThread.h"

namespace standins::OperatorThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::shared_future<void> last;
};

Queue& TheQueue() {
    static auto* queue = new Queue;  // used by work that may end after the statics are gone
    return *queue;
}

std::shared_future<void> Ready() {
    std::promise<void> ready;
    ready.set_value();
    return ready.get_future().share();
}

}  // namespace

std::mutex& FileInUse() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::shared_future<void> QueueBehind(std::shared_future<void> done) {
    Queue& queue = TheQueue();
    const std::scoped_lock inTurn(queue.mutex);
    std::shared_future<void> before = std::exchange(queue.last, std::move(done));
    return before.valid() ? before : Ready();
}

}  // namespace standins::OperatorThread
