/*
 * Places the developer tools in the scene and connects them to the engine's log and immediate-mode
 * drawing. Place instantiates the template, whose Start installs the debug panel and adds the
 * readouts that are switched on. PlatformDebugHost subscribes in Awake and undoes that in
 * OnDestroy, so its callbacks last no longer than the component.
 */
#include "debug/tools/DeveloperTools.h"

#include "app/logging/TarvoLogger.h"
#include "debug/devpanel/MemDump.h"
#include "debug/devpanel/SimpleConsole.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/PlatformDebug.h"
#include "debug/tools/MemoryStatsDisplay.h"
#include "debug/tools/PerformanceProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/build/DeveloperTools.h"
#include "ui/framework/GUIRoot.h"

namespace {

// All three readouts are off by default and appear only when their setting is turned on.
const engine::Setting kMemDump{"developerTools.memDump", "false"};
const engine::Setting kProfiler{"developerTools.profiler", "false"};
const engine::Setting kMemoryStats{"developerTools.memoryStats", "false"};

}  // namespace

REGISTER(DeveloperTools) {}
REGISTER(PlatformDebugHost) {}

Handle<GameObject> DeveloperTools::Place() {
    // A build without the tools returns quietly; a missing root, debug layer or template is logged
    // as an error.
    if (!Tarvo::BuildPlatform::HasDeveloperTools()) return nullptr;
    const Handle<GUIRoot> root = GUIRoot::Instance();
    const Handle<GameObject> source = Resources::Load<GameObject>(kTemplate);
    if (!root || !root->m_debugLayer || !source) {
        Log::Error("The developer tools have no debug layer to go on");
        return nullptr;
    }
    return Instantiate(source, root->m_debugLayer);
}

void DeveloperTools::Start() {
    // The exchange sets the flag and returns its old value, so a repeated call leaves before
    // anything is installed twice.
    if (std::exchange(m_installed, true)) return;
    if (const auto installer = GetComponentInChildren<MorvaneDebugPanel::InitialDebugPanelInstaller>()) {
        installer->Install();
    }
    AddReadoutsThatSettingsAskFor();
}

void DeveloperTools::AddReadoutsThatSettingsAskFor() {
    // The readouts become children of this object.
    const Handle<Transform> here = GetTransform();
    if (kMemDump.Bool()) GameObject::Create("MemDump", here)->AddComponent<MemDump>();
    if (kProfiler.Bool()) {
        GameObject::Create("PerformanceProfiler", here)->AddComponent<PerformanceProfiler>()->Enabled = true;
    }
    if (kMemoryStats.Bool()) {
        GameObject::Create("MemoryStatsDisplay", here)->AddComponent<Tarvo::Profiling::MemoryStatsDisplay>();
    }
}

// The panel is initialised before the drawing callback is subscribed, so OnGUI does not reach it
// before Init.
void PlatformDebugHost::Awake() {
    engine::DeveloperConsole::SetPlaced(true);
    PlatformDebug::Instance()->Init();
    engine::ImmediateGui::OnGUI() += {this, &PlatformDebugHost::OnGUI};
    // The console has no lock, so it hears the main thread's lines only.
    m_consoleLines = std::make_unique<engine::Log::MessageListener>(
        true, [](const std::string& message, const std::string&, engine::Log::LogType) {
            // The framework's logger hands its own lines to the console, so without this test they
            // would appear twice.
            if (!Tarvo::TarvoLogger::IsWritingALine()) SimpleConsole::Instance()->Log(message);
        });
}

void PlatformDebugHost::OnDestroy() {
    // The listener goes first, so no log line reaches the console through it during the rest of
    // the teardown.
    m_consoleLines.reset();
    engine::ImmediateGui::OnGUI() -= {this, &PlatformDebugHost::OnGUI};
    engine::DeveloperConsole::SetPlaced(false);
}

// The panel draws nothing while the console's window is shown.
void PlatformDebugHost::OnGUI() {
    engine::DeveloperConsole::Draw();
    PlatformDebug::Instance()->OnGUI();
}
