#pragma once

#include "foundation/Prelude.h"
#include "foundation/predicates/IPredicate.h"
#include "sharks/SharkType.h"

class SharkStats;

namespace Tarvo {

/// The player has the first shark and nothing else, as a new player does.
class OnlyReefSharkOwnedPredicate : public IPredicate<> {
public:
    explicit OnlyReefSharkOwnedPredicate(Ref<SharkStats> sharkStats);
    bool IsSatisfied() override;

private:
    Ref<SharkStats> _sharkStats;
};

/// A shark has not grown to a size level yet.
class SharkIsUnderLevelPredicate : public IPredicate<> {
public:
    SharkIsUnderLevelPredicate(Ref<SharkStats> sharkStats, SharkType sharkType, int level);
    bool IsSatisfied() override;

private:
    Ref<SharkStats> _sharkStats;
    SharkType _sharkType;
    int _level;
};

}  // namespace Tarvo
