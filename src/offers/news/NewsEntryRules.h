#pragma once

class GulpySharkLogger;
class NestedDictionary;

/// The tests that every news entry passes when it is read, before its own fields: criteria, platform, age, groups,
/// application version, device tier and country.
namespace NewsEntryRules {

/// False when one of them keeps the entry from this player. A text that is no version or no device tier throws.
/// Without `readsCriteria` the entry's "Criteria" are passed over, and on a PC it must say that it is ready for one.
bool PassesReadingRules(const NestedDictionary& entry, GulpySharkLogger& channel, bool readsCriteria = true);

/// Whether a player with this many purchases is in the segment `Paid`, `NotPaid` or `Everyone`.
template <class PayingUserState>
bool MeetsPayingUser(PayingUserState segment, int purchaseCount) {
    if (segment == PayingUserState::Paid) return purchaseCount != 0;
    if (segment == PayingUserState::NotPaid) return purchaseCount < 1;
    return true;
}

}  // namespace NewsEntryRules
