/*
 * Measures the engine's basic costs: copying and destroying an object tree, running a frame over
 * many components, and ticking a container of tickables. Both benches use one counting component,
 * whose work is so small that the figures show mostly the overhead of reaching it.
 */
#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "foundation/tickables/TickablesService.h"

namespace {

constexpr int kCrowd = 10'000;

// Counts on two separate paths: Update, which frames call, and Tick, which the container calls.
class BenchCounter : public Component, public Tarvo::ITickable {
public:
    void Tick() override { ++m_count; }

private:
    void Update() override { ++m_count; }

    int m_count = 0;
    Handle<Transform> m_target;

    REGISTERED(BenchCounter, Component);
};

REGISTER(BenchCounter) {
    FIELD(m_count);
    OPTIONAL_FIELD(m_target);
}

}  // namespace

BENCH("objects") {
    Clock::UseVirtual();
    std::string yaml = "BenchCounter:\nchildren:\n";
    // Nineteen children plus the root make the 20 objects, each child holding a reference to its
    // parent.
    for (int i = 1; i < 20; ++i) yaml += "  Child" + std::to_string(i) + ": {BenchCounter: {m_target: ..}}\n";
    Content::Provide("resources/Bench/Tree.yaml", yaml);
    const Handle<GameObject> tree = Resources::Load<GameObject>("Bench/Tree");
    constexpr int kCopiesPerFrame = 10;
    const auto makeAndDestroy = [&] {
        for (int i = 0; i < kCopiesPerFrame; ++i) Destroy(Instantiate(tree));
        RunFrame();
    };
    // The frame is timed along with the ten copies: 0.002 seconds a call would give 200 us per
    // copy.
    bench.Report("template_of_20_made_and_destroyed", tool::SecondsPerCall(makeAndDestroy) / kCopiesPerFrame * 1e6,
                 "us");

    // Created only after the first figure is taken, so the crowd does not slow the frames timed
    // there.
    for (int i = 0; i < kCrowd; ++i) GameObject::Create("Counter")->AddComponent<BenchCounter>();
    bench.Report("frame_of_10000_updates", tool::SecondsPerCall(RunFrame) * 1e3, "ms");
}

BENCH("tickables") {
    Tarvo::TickablesContainerTickable container;
    for (int i = 0; i < kCrowd; ++i) container.Add(GameObject::Create("Counter")->AddComponent<BenchCounter>().Get());
    // One tick goes unmeasured, so that first-time work stays out of both figures.
    container.Tick();
    bench.Report("tick_of_10000", tool::SecondsPerCall([&] { container.Tick(); }) * 1e3, "ms");
    bench.Report("tick_allocations", tool::AllocationsIn([&] { container.Tick(); }), "allocations");
}
