/*
 * Two conditions on the player's sharks, read afresh from SharkStats at each call, so the answer
 * can change from one call to the next.
 */
#include "frontend/levelup/SharkPredicates.h"

#include "app/catalog/SharkStats.h"
#include "app/utilities/GamePools.h"

namespace Tarvo {

OnlyReefSharkOwnedPredicate::OnlyReefSharkOwnedPredicate(Ref<SharkStats> sharkStats)
    : _sharkStats(std::move(sharkStats)) {}

bool OnlyReefSharkOwnedPredicate::IsSatisfied() {
    const Pooled<std::shared_ptr<std::vector<SharkType>>> owned = GamePools::Instance().SharkTypesList.GetPooled();
    _sharkStats->GetOwnedSharks(*owned.Value);
    // The size is tested first, so front() is never called on an empty list.
    return owned.Value->size() == 1 && owned.Value->front() == SharkType::reef;
}

SharkIsUnderLevelPredicate::SharkIsUnderLevelPredicate(Ref<SharkStats> sharkStats, SharkType sharkType, int level)
    : _sharkStats(std::move(sharkStats)), _sharkType(sharkType), _level(level) {}

bool SharkIsUnderLevelPredicate::IsSatisfied() {
    // With _level 5, size level 4 passes and 5 does not.
    return _sharkStats->GetStats(_sharkType)->m_progress.sizeLevel < _level;
}

}  // namespace Tarvo
