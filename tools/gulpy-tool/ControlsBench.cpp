/*
 * Measures what the user interface and tweens cost per frame, without drawing. It times a grid of
 * buttons at rest, then the same grid with one button selected, counting the layouts rebuilt
 * meanwhile. The screen is then destroyed, so that the tweens are timed without it.
 */
#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "standins/device/Device.h"

using namespace engine;

namespace {

constexpr int kButtons = 100;  // of five graphics each
constexpr int kTweens = 500;
constexpr int kSettlingFrames = 30;

// All the buttons fit: ten columns take 10 * 180 + 9 * 4 = 1836 of 1900, and ten rows take 10 * 88
// + 9 * 4 = 916 of 1060.
constexpr const char* kScreen = R"(
RectTransform: {}
Canvas: {}
EventSystem: {}
children: {List: {extends: UI/Kit/Grid, with: {size: [1900, 1060], cell: [180, 88], spacing: 4}}}
)";

double MillisecondsPerFrame() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) RunFrame();
    return tool::SecondsPerCall(RunFrame) * 1e3;
}

}  // namespace

BENCH("controls") {
    Clock::UseVirtual();
    standins::InstallDevice(standins::DeviceKind::Pc, /*seed=*/1);
    const Handle<GameObject> screen = BuildChild(*GameObject::Create("Root"), "Screen", Data::Parse(kScreen, "bench"));
    const Handle<Transform> content = screen->GetTransform()->FindDescendant("Content");
    for (int count = 0; count < kButtons; ++count)
        Instantiate(Resources::Load<GameObject>("UI/Kit/SmallButton"), content);

    InjectInput::MouseMove(Screen::Size() / 2.0f);
    bench.Report("a frame of 100 kit buttons under a resting mouse, undrawn", MillisecondsPerFrame(), "ms");
    EventSystem::Current()->SetSelected(content->GetChild(0)->GetGameObject());
    RunFrame();
    // Read after the frame that handles the selection, so its own layouts are left out. The
    // difference covers the settling and the timed frames together, not one frame.
    const int rebuilds = Layout::RebuildCount();
    bench.Report("the same while one glows", MillisecondsPerFrame(), "ms");
    bench.Report("layouts meanwhile", Layout::RebuildCount() - rebuilds, "");
    DestroyImmediate(screen);

    for (int count = 0; count < kTweens; ++count) {
        // Endless loops keep all the tweens running through the measurement.
        Tweens::Scale(GameObject::Create("Tweened")->GetTransform(), 2, 1)->SetLoops(Tween::kEndless);
    }
    bench.Report("a frame of 500 tweens", MillisecondsPerFrame(), "ms");
}
