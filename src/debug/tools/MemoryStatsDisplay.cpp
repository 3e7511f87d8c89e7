/*
 * Opens three memory recorders while enabled, turns their last values into text on each update,
 * and draws the latest text in the GUI pass.
 */
#include "debug/tools/MemoryStatsDisplay.h"

#include <fmt/format.h>

#include "engine/core/Register.h"
#include "engine/ui/ImmediateGui.h"

namespace Tarvo::Profiling {
namespace {

constexpr size_t kTextCapacity = 500;
constexpr Rect kStatsArea{10, 30, 250, 50};

}  // namespace

REGISTER(MemoryStatsDisplay) {}

void MemoryStatsDisplay::OnEnable() {
    totalReservedMemoryRecorder = engine::Memory::Recorder::Open("Total Reserved Memory");
    gcReservedMemoryRecorder = engine::Memory::Recorder::Open("GC Reserved Memory");
    systemUsedMemoryRecorder = engine::Memory::Recorder::Open("System Used Memory");
    // `OnDisable` leaves the handler registered, so the flag keeps a second enable from adding it
    // again and drawing the box twice.
    if (!std::exchange(m_listening, true)) engine::ImmediateGui::OnGUI() += {this, &MemoryStatsDisplay::OnGUI};
}

void MemoryStatsDisplay::OnDisable() {
    totalReservedMemoryRecorder.Release();
    gcReservedMemoryRecorder.Release();
    systemUsedMemoryRecorder.Release();
}

void MemoryStatsDisplay::Update() {
    std::string text;
    text.reserve(kTextCapacity);
    for (auto [recorder, line] : {std::pair{&totalReservedMemoryRecorder, "Total Reserved Memory: {0}\n"},
                                  {&gcReservedMemoryRecorder, "GC Reserved Memory: {0}\n"},
                                  {&systemUsedMemoryRecorder, "System Used Memory: {0}\n"}}) {
        // A counter that is not valid loses its whole line instead of showing a false number.
        if (recorder->Valid()) text += fmt::format(fmt::runtime(line), recorder->LastValue());
    }
    statsText = std::move(text);
}

void MemoryStatsDisplay::OnGUI() {
    // The handler still runs after a disable, so the state is checked here.
    if (IsActiveAndEnabled()) engine::ImmediateGui::TextArea(kStatsArea, statsText);
}

}  // namespace Tarvo::Profiling
