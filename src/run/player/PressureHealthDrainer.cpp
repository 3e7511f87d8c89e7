/*
 * Scales the health drain with the shark's depth and sets the warning flag from the depth where
 * the increase begins.
 */
#include "run/player/PressureHealthDrainer.h"

#include "app/catalog/SharkRecord.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"

REGISTER(PressureHealthDrainer) { FIELD(WarningText); }

float PressureHealthDrainer::GetHealthDrainMultiplier() {
    const auto player = GetComponent<Tarvo::Player>();
    const SharkRecord& shark = *player->m_stats;
    const float depth = player->GetCurrentDepth();
    ShouldFlashWarning = depth >= shark.healthDrainDepthMin();
    if (ShouldFlashWarning && depth > shark.healthDrainDepthMax()) return shark.healthDrainMultiplierMax();
    const float share =
        ShouldFlashWarning ? InverseLerp(shark.healthDrainDepthMin(), shark.healthDrainDepthMax(), depth) : 0;
    // With depth limits of 100 and 200 and multipliers of 1 and 3, a depth of 150 gives 2.
    return Lerp(shark.healthDrainMultiplierMin(), shark.healthDrainMultiplierMax(), share);
}
