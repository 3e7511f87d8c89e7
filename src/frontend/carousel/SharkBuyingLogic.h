#pragma once

class SharkRecord;

namespace MENUS::SharkBuyingLogic {

/// Whether the shark may be bought now. When it may not, the banner says why.
bool CheckCanBuyWithCurrency(const SharkRecord& currentShark, bool useGems);
/// The part of that check which asks a special shark's buyer with coins for a high score.
bool CheckUnlockScore(const SharkRecord& shark, bool useGems);
/// Whether only the growth of the shark before it stands in the way.
bool WaitsForPreviousShark(const SharkRecord& shark, bool useGems);

}  // namespace MENUS::SharkBuyingLogic
