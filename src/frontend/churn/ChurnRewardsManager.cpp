#include "frontend/churn/ChurnRewardsManager.h"

#include "foundation/build/BuildPlatform.h"
#include "save/PersistencePopulation.h"

namespace {

constexpr const char* kPopupCollectedKey = "ChurnReward.PopupCollected";
constexpr const char* kForceUserAsChurnerKey = "ChurnReward.ForceUserAsChurner";

}  // namespace

void ChurnRewardsManager::SavePersistence() const {
    PersistencePopulation::AddValue(kPopupCollectedKey, PopupCollectedPersistence);
    if (Tarvo::BuildPlatform::IsDevelopment())
        PersistencePopulation::AddValue(kForceUserAsChurnerKey, ForceUserAsChurnerPersistence);
}

// Only a development build can be told by its save to treat the player as one who is leaving.
void ChurnRewardsManager::LoadPersistence() {
    PopupCollectedPersistence = PersistencePopulation::GetBoolean(kPopupCollectedKey, false);
    if (Tarvo::BuildPlatform::IsDevelopment())
        ForceUserAsChurnerPersistence = PersistencePopulation::GetBoolean(kForceUserAsChurnerKey, false);
}
