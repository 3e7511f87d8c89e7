/*
 * Reads shared event values from the live game state on each call and keeps nothing itself, so two
 * calls within one report can differ if the state changes between them.
 */
#include "analytics/providers/OvrixEventValues.h"

#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "app/catalog/SharkStats.h"
#include "engine/platform/SystemInfo.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/input/GameInput.h"
#include "run/state/GameLogic.h"
#include "sharks/SharkType.h"

namespace OvrixEventValues {

constexpr float kPercent = 100;

int GemsBalance() { return SharkStats::OfRoot()->PremiumCurrency; }
int CoinsBalance() { return SharkStats::OfRoot()->Currency; }
engine::Value TextOrAbsent(std::string_view text) { return text.empty() ? engine::Value() : engine::Value(text); }
std::string TextOrNone(std::string_view text) { return text.empty() ? "none" : std::string(text); }
std::string CurrentSharkType() { return engine::EnumName(SharkStats::OfRoot()->currentShark); }

int BatteryLevel() {
    const float level = engine::SystemInfo::Current().batteryLevel;
    // A negative level means unreadable and becomes 0; otherwise a level of 0.876 gives 87.
    return level < 0 ? 0 : static_cast<int>(level * kPercent);
}

std::string ControlChoice() { return engine::EnumName(GameInput::CurrentControlMethod()); }

std::string Mode() {
    const Ref<GameEventsManagersController> controller = GameEventsManagersController::Instance();
    // Both the controller and its current event manager may be null, so each is tested before use;
    // if any test fails, the run counts as normal.
    if (controller && controller->IsPlayingGameEvent && controller->GameEventManager)
        return controller->GameEventManager->GameMode;
    return "normal_mode";
}

// The cast cuts, so 59.9 seconds are reported as 59.
int RunTime() { return static_cast<int>(GameLogic::GameTime); }
int SavesUsed() { return GameLogic::mNumSaveMeDone; }

int AnalyticsOptIn() { return AgeGateManager::Instance()->IsAdultWithAnalyticsAllowed() ? 1 : 0; }
int MarketingOptIn() { return AgeGateManager::Instance()->IsAdultWithMarketingAllowed() ? 1 : 0; }

std::string Region() {
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // Tested first, because an empty country would otherwise be sorted into one of the two
    // regions.
    if (ageGate.GetCountry().empty()) return "unknown";
    return AgeGateManager::IsEuropeanCountry(ageGate.GetCountry()) ? "UE" : "no_UE";
}

}  // namespace OvrixEventValues
