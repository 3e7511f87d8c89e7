/*
 * Plays seeded games side by side, each in a forked child, with memory that parent and children
 * share for the results. The parent maps that memory before it forks, so what a child writes there
 * reaches it, and it tracks the running children to reap or kill them. A child boots its own game
 * only after the fork. One failed child ends the others and throws in the parent.
 */
#include "FeelSeeds.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "BenchGame.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "main/Startup.h"

using namespace engine;

namespace tool {

void BootSeed(int seed) {
    // The process id gives each forked game a folder of its own, so games that run side by side
    // keep separate saves.
    Paths::SetRoot(Paths::Data() / std::to_string(getpid()));
    startup::Begin({.seed = seed, .headless = true, .development = true});
    Log::SetPrintLevel(LogLevel::Error);
    startup::LoadFirstScene();
    GoToPlayButton();
}

namespace detail {
namespace {

/// The seeded games still playing.
std::set<pid_t> players;

/// Ends the games still playing, such as the others of a seed that failed, so that none plays on without its parent.
void EndThePlayers() {
    for (const pid_t player : players) kill(player, SIGKILL);
    for (const pid_t player : players) waitpid(player, nullptr, 0);
    players.clear();
}

void WaitForAPlayer() {
    int status = 0;
    const pid_t player = wait(&status);
    players.erase(player);
    if (player < 0 || status != 0) {
        EndThePlayers();
        throw StateError("A seeded game failed");
    }
}

/// In a seeded game: ends it with the tool, also when the tool is killed.
void EndWithTheTool(pid_t tool) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A tool that died between the fork and the prctl call sends no signal, but the child then has
    // another parent.
    if (getppid() != tool) _exit(EXIT_FAILURE);
}

}  // namespace

void* ShareMemory(size_t bytes) {
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw StateError("No memory to share");
    return shared;
}

void FreeSharedMemory(void* memory, size_t bytes) { munmap(memory, bytes); }

void ForkSeeds(int seeds, const std::function<void(int index)>& play) {
    // With 8 hardware threads and 20 seeds, 4 play at once; an unknown thread count of 0 still
    // gives 1. The bounds need at least one seed.
    const int atOnce = std::clamp<int>(std::thread::hardware_concurrency() / 2, 1, seeds);
    const pid_t tool = getpid();
    for (int index = 0; index < seeds; ++index) {
        if (index >= atOnce) WaitForAPlayer();
        const pid_t player = fork();
        if (player < 0) {
            EndThePlayers();
            throw StateError("No process for a seeded game");
        }
        if (player > 0) {
            players.insert(player);
            continue;
        }
        EndWithTheTool(tool);
        try {
            BootSeed(index + 1);
            play(index);
            // _exit skips the destructors of the parent's frames that the fork copied, such as the
            // one that removes the scratch folder.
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
