/*
 * Serves as the parent for the event's HUD, filling itself on waking with the pieces the running
 * event names; a piece that can't be loaded is logged and skipped.
 */
#include "liveops/gameevents/GameEventUIManager.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "liveops/gameevents/GameEventsManagersController.h"

REGISTER(GameEventUIManager) {}

void GameEventUIManager::Awake() {
    // Set before the early returns, so the instance is available in runs without event pieces too.
    ms_instance = this;
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    if (!events->IsPlayingGameEvent) return;
    const std::optional<std::vector<std::string>> pieces = events->GetGameEventHUD();
    if (!pieces) return;
    for (const std::string& name : *pieces) {
        const Handle<GameObject> source = Resources::Load<GameObject>(Concat(kHudFolder, name));
        if (!source) {
            ZQ::LiveEvents.Log(Concat("Game event: no HUD piece '", name, "'"));
            continue;
        }
        Instantiate(source, GetTransform());
    }
}

void GameEventUIManager::OnDestroy() {
    // Cleared only by its current holder, so an older object destroyed late can't wipe out its
    // successor.
    if (ms_instance == this) ms_instance = nullptr;
}
