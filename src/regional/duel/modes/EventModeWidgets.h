#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
}  // namespace engine
class DAZManager;

namespace QRV {

class PackLocalStoreProduct;

/// What the event-mode menu's pages share: their greys, the reward icons' kinds, and the parts of a pack block.
namespace EventModeWidgets {

inline constexpr float kGrey = -1;  // the saturation of a locked or given look
inline constexpr int kCoinsIcon = 0, kGemsIcon = 1;

/// The regional holder's jam manager, which keeps the honour road's and the seven-day challenge's tiers.
DAZManager& RegionalJam();
Ref<PackLocalStoreProduct> FindPack(std::string_view productId);
/// Its price in the store, or 0 while the store has none.
Decimal PackPrice(const Ref<PackLocalStoreProduct>& pack);
void PlaceAtX(const Handle<Button>& button, float x);
/// A bought pass: its fourth part (its name) moves up and the parts after it fold away.
void CollapsePassBlock(const Handle<Transform>& block);

}  // namespace EventModeWidgets

}  // namespace QRV
