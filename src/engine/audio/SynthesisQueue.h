#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/audio/synth/Recipe.h"

namespace engine {

/// A thread that turns recipes into 16-bit samples, in the order in which they were asked for.
class SynthesisQueue {
public:
    using Pcm = std::vector<int16_t>;

    std::future<Pcm> Request(std::shared_ptr<const synth::Recipe> recipe);

private:
    void Work(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_hasWork;
    std::deque<std::packaged_task<Pcm()>> m_jobs;
    std::jthread m_thread{[this](std::stop_token stop) { Work(stop); }};  // last, so that it ends before the rest goes
};

}  // namespace engine
