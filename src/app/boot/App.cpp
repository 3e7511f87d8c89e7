/*
 * Sets up a run and keeps its pause state. When the scene's App wakes, it trims the scenery to the
 * device's tier, copies the long-lived managers out of Rozu into statics, makes the run's own
 * managers and adds the effects scene. Pausing goes through a shared static stack: the first entry
 * stops time and the removal of the last one restarts it. A system at the end of each frame
 * removes entries whose objects have died, through the same removal path, so that a forgotten
 * entry cannot hold the game still.
 */
#include "app/boot/App.h"

#include <algorithm>

#include "app/boot/ManagerTemplates.h"
#include "app/boot/Rozu.h"
#include "creatures/effects/RunTimeWorldSplitter.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/Debug.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillManager.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"

namespace {

constexpr float kSlowMotionTimeScale = 0.5f;

bool SuitsDevice(const RunTimeWorldSplitter& splitter) {
    using enum Tarvo::DeviceQuality;
    switch (Tarvo::DevicePerformanceManager::Instance().DeviceQuality()) {
        case Low: return splitter.low;
        case Medium: return splitter.medium;
        case High: return splitter.high;
        case Ultra: return splitter.ultra;
    }
    return false;
}

// A splitter may already have gone along with a piece destroyed earlier in the loop, so each
// handle is tested before it is read.
void DropWorldPiecesOfOtherTiers() {
    for (const Handle<RunTimeWorldSplitter>& splitter : FindComponents<RunTimeWorldSplitter>()) {
        if (splitter && !SuitsDevice(*splitter)) DestroyImmediate(splitter->GetGameObject());
    }
}

/// Drops the entries that were destroyed while they paused the game. Not the run's own update, since what goes with the
/// run's scene would then stay on the stack, and the menus would stand still without time.
void DropDestroyedPauses() {
    const std::vector<Handle<Object>>& stack = App::PauseStack();
    // RemoveFromPauseStack erases from this very vector, so the walk goes from the top down to
    // keep the remaining indices in range.
    for (size_t i = stack.size(); i-- > 0;) {
        if (const Handle<Object> entry = stack[i]; !entry) App::RemoveFromPauseStack(entry);
    }
}

FRAME_SYSTEM(Phase::FrameEnd, DropDestroyedPauses);

}  // namespace

REGISTER(App) {
    FIELD(m_gameLogicTemplate);
    FIELD(m_spawnerManagerTemplate);
    FIELD(m_killManagerTemplate);
    FIELD(m_particleManagerTemplate);
}

void App::Awake() {
    // Only one App lives at a time; a second one removes itself before it can replace the
    // published managers.
    if (ms_instance) {
        Destroy(GetGameObject());
        return;
    }
    ms_instance = this;
    DropWorldPiecesOfOtherTiers();
    Rozu::SetFrameRate();

    // Rozu must have woken before this, since its instance is dereferenced without a test.
    const Rozu& root = *Rozu::_Instance;
    ms_sharkStats = root._SharkStats;
    ms_shaderManager = root._ShaderManager;
    ms_missionAchievementsManager = root._MissionAchievementsManager;
    ms_GameStats = root._GameStats;
    ms_InventoryManager = root._InventoryManager;
    ms_soundPlayer = root._SoundPlayer;

    ms_spawnerManager = InstantiateManager<SpawnerManager>(m_spawnerManagerTemplate);
    ms_gameLogic = InstantiateManager<GameLogic>(m_gameLogicTemplate);
    ms_killManager = InstantiateManager<KillManager>(m_killManagerTemplate);
    ms_particleManager = InstantiateManager<ParticleManager>(m_particleManagerTemplate);
    Scenes::Load("Effects", LoadMode::Additive);
}

// The pause stack is tidied by a frame system below, which runs between runs too.
void App::Update() {}

bool App::LowDevice() {
    return Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::DeviceQuality::Medium;
}

void App::SetPaused(bool paused) {
    SetPausedForResults(paused);
    const bool slowMotion = ms_gameLogic && ms_gameLogic->m_isInSlowMotion;
    // Leaving a pause during slow motion goes back to 0.5 rather than 1.
    Time::SetScale(paused ? 0 : slowMotion ? kSlowMotionTimeScale : 1);
}

void App::SetPausedForResults(bool paused) {
    if (paused && ms_gameLogic) GameLogic::StopMegaBreach();
    m_bPaused = paused;
}

void App::AddToPauseStack(const Handle<Object>& obj) {
    if (!obj) {
        Debug::LogError("Attempting to add a null object to the pause stack!");
        return;
    }
    // An object counts once however often it is added, so a single removal releases it.
    if (std::ranges::find(m_pauseStack, obj) != m_pauseStack.end()) return;
    m_pauseStack.push_back(obj);
    if (m_pauseStack.size() == 1) SetPaused(true);
}

void App::RemoveFromPauseStack(const Handle<Object>& obj) {
    const auto entry = std::ranges::find(m_pauseStack, obj);
    // Removing something that isn't on the stack must not reach SetPaused(false), or it would end
    // a pause that was set directly. With A and B stacked, removing A changes nothing and removing
    // B resumes the game.
    if (entry == m_pauseStack.end()) return;
    m_pauseStack.erase(entry);
    if (m_pauseStack.empty()) SetPaused(false);
}
