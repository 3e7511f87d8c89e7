#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

/// The frame of gulpy-tool. A sub-command or a bench is one file in this folder that registers itself:
///
///     TOOL_COMMAND("view", "Draw a model into a picture") {
///         CLI::App options("Draw a model into a picture", "gulpy-tool view");
///         CLI11_PARSE(options, argc, argv);
///         return 0;
///     }
///
///     BENCH("pool") {
///         bench.Report("borrow", tool::SecondsPerCall([&] { pool.Return(pool.Borrow()); }) * 1e9, "ns");
///     }
///
/// Both run with a fresh temporary folder in place of the player's data, settings and cache.
namespace tool {

/// Collects the named figures of one bench. Each bench runs in a process of its own.
class Bench {
public:
    struct Figure {
        std::string name;
        double value;
        std::string unit;
    };

    void Report(std::string name, double value, std::string unit) {
        m_figures.push_back({std::move(name), value, std::move(unit)});
    }
    const std::vector<Figure>& Figures() const { return m_figures; }

private:
    std::vector<Figure> m_figures;
};

/// How often this thread has called `operator new` so far.
std::uint64_t AllocationCount();

/// How often one call of `work` allocates.
template <class Work>
double AllocationsIn(Work&& work) {
    const std::uint64_t before = AllocationCount();
    work();
    return static_cast<double>(AllocationCount() - before);
}

/// The time that one call of `work` takes: the mean of the fastest of several batches, to discount a busy machine.
template <class Work>
double SecondsPerCall(Work&& work, int callsPerBatch = 100, int batches = 7) {
    double best = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < callsPerBatch; ++call) work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (batch == 0 || taken.count() < best) best = taken.count();
    }
    return best / callsPerBatch;
}

/// `argv[0]` is the sub-command's name. Returns the exit status.
using CommandFunction = int (*)(int argc, char** argv);
using BenchFunction = void (*)(Bench& bench);

bool AddCommand(const char* name, const char* summary, CommandFunction run);
bool AddBench(const char* name, BenchFunction run);

}  // namespace tool

#define TOOL_JOIN_EXPANDED(a, b) a##b
#define TOOL_JOIN(a, b) TOOL_JOIN_EXPANDED(a, b)
#define TOOL_UNIQUE(prefix) TOOL_JOIN(prefix, __LINE__)

#define TOOL_COMMAND(name, summary)                                                                            \
    static int TOOL_UNIQUE(RunCommand)(int, char**);                                                           \
    static const bool TOOL_UNIQUE(kCommandAdded) = ::tool::AddCommand(name, summary, TOOL_UNIQUE(RunCommand)); \
    static int TOOL_UNIQUE(RunCommand)(int argc, char** argv)

#define BENCH(name)                                                                             \
    static void TOOL_UNIQUE(RunBench)(::tool::Bench&);                                          \
    static const bool TOOL_UNIQUE(kBenchAdded) = ::tool::AddBench(name, TOOL_UNIQUE(RunBench)); \
    static void TOOL_UNIQUE(RunBench)(::tool::Bench & bench)
