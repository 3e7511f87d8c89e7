#include "FeelSeeds.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "BenchGame.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "main/Startup.h"

using namespace engine;

namespace tool {

void BootSeed(int seed) {
    Paths::SetRoot(Paths::Data() / std::to_string(getpid()));
    startup::Begin({.seed = seed, .headless = true, .development = true});
    Log::SetPrintLevel(LogLevel::Error);
    startup::LoadFirstScene();
    GoToPlayButton();
}

namespace detail {
namespace {

void WaitForAPlayer() {
    int status = 0;
    if (wait(&status) < 0 || status != 0) throw StateError("A seeded game failed");
}

}  // namespace

void* ShareMemory(size_t bytes) {
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw StateError("No memory to share");
    return shared;
}

void FreeSharedMemory(void* memory, size_t bytes) { munmap(memory, bytes); }

void ForkSeeds(int seeds, const std::function<void(int index)>& play) {
    const int atOnce = std::clamp<int>(std::thread::hardware_concurrency() / 2, 1, seeds);
    for (int index = 0; index < seeds; ++index) {
        if (index >= atOnce) WaitForAPlayer();
        if (fork() != 0) continue;
        try {
            BootSeed(index + 1);
            play(index);
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Seed {}: {}\n", index + 1, error.what());
            _exit(EXIT_FAILURE);
        }
    }
    for (int running = atOnce; running > 0; --running) WaitForAPlayer();
}

}  // namespace detail
}  // namespace tool
