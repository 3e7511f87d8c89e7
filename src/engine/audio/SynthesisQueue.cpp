/*
 * Renders recipes on a background thread: Request() queues a job and returns its future at once,
 * and Work() runs the jobs one by one, so a long render delays those behind it.
 */
#include "engine/audio/SynthesisQueue.h"

#include <algorithm>

namespace engine {

std::future<SynthesisQueue::Pcm> SynthesisQueue::Request(std::shared_ptr<const synth::Recipe> recipe) {
    std::packaged_task<Pcm()> job([recipe = std::move(recipe)] {
        const synth::Samples samples = synth::Render(*recipe);
        Pcm pcm(samples.size());
        std::ranges::transform(samples, pcm.begin(),
                               [](float sample) { return static_cast<int16_t>(sample * INT16_MAX); });
        return pcm;
    });
    std::future<Pcm> result = job.get_future();
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_hasWork.notify_one();
    return result;
}

void SynthesisQueue::Work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    // A stop also ends the wait; the second check then leaves without starting the jobs still
    // queued.
    while (m_hasWork.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Pcm()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Rendering runs unlocked, or Request() would block until it was done.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
