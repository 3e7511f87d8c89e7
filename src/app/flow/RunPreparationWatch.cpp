/*
 * Hands Preparation a handler that looks up the flow's state at each report, so a single Start
 * serves later runs too.
 */
#include "app/flow/RunPreparationWatch.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Preparation.h"

void RunPreparationWatch::Start() {
    Preparation::Watch([](Preparation::Work work, std::string_view what) {
        const bool isInRun = Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
        if (isInRun) Log::Warning(fmt::format("{} in the middle of a run: {}", EnumName(work), what));
    });
}
