#pragma once

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

/// What the source files of `Edible` ask about the run. An edible may outlive the run's managers by a moment.
namespace EdibleContext {

inline SharkType GameplaySharkType() { return App::sharkStats()->currentGameplaySharkType; }

inline bool IsInGame() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

inline Area CurrentArea() {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    return areas ? areas->currentArea() : Area::MainMap;
}

inline Handle<Eater> PlayerEater() { return GameLogic::player() ? GameLogic::player()->eater() : nullptr; }

inline auto* LiveEvent() { return App::gameLogic() ? App::gameLogic()->LiveEventSession().Get() : nullptr; }

inline auto* Missions() { return Tarvo::MissionSystem::MissionEventManager::Instance(); }

}  // namespace EdibleContext
