/*
 * Passes each note to the one watcher set at the time, under a lock shared by `Note` and `Watch`.
 */
#include "engine/resources/Preparation.h"

#include <mutex>

namespace engine::Preparation {
namespace {

struct Watcher {
    std::mutex lock;
    std::function<void(Work, std::string_view)> watch;
};

Watcher& TheWatcher() {
    static Watcher watcher;
    return watcher;
}

}  // namespace

void Note(Work work, std::string_view what) {
    Watcher& watcher = TheWatcher();
    const std::scoped_lock lock(watcher.lock);
    // Called with the lock held, so the watcher must not call `Note` or `Watch` itself.
    if (watcher.watch) watcher.watch(work, what);
}

void Watch(std::function<void(Work, std::string_view)> watcher) {
    const std::scoped_lock lock(TheWatcher().lock);
    TheWatcher().watch = std::move(watcher);
}

}  // namespace engine::Preparation
