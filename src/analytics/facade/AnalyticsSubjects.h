#pragma once

// The types of other features that reports are about. Where such a type belongs to a manager, the manager's header
// defines it at namespace scope and gives it its nested name with `using`.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

enum class SharkType : int;
enum class Area : int;
enum class AdLocationName : int;
enum class ECrossPromo : int;
enum class InvaderArchetype : int;    // ReduvIvudirodManager::AI
enum class EInvadersChallenge : int;  // ReduvIvudirodManager::EChallenge
enum class ERewardsCycle : int;
enum class EDailyRewardOrigin : int;

class AdLocation;
class NewsInterstitial;
class NewsOffer;
class SharkDiscount;
class ShopItem;

namespace Morvane {
enum class AppTrackingTransparencyStatus : int;
}

namespace Tarvo {
class IAPResult;
class NotificationDefinition;
}  // namespace Tarvo

namespace Tarvo::Ads {
enum class AdRevenueMediationNetworkType : int { GoogleAdMob };
}

namespace Tarvo::IAP {
class CoinsLocalStoreProduct;
class GemsLocalStoreProduct;
class IIAPTransaction;
class ILocalStoreProduct;
}  // namespace Tarvo::IAP

namespace QRV {
class MissionData;
namespace Currency {
enum class Type : int;
}
}  // namespace QRV

namespace TarvoAnalytics {
enum class CURRENCY_SOURCES : int;
using TextMap = engine::OrderedMap<std::string, std::string>;
}  // namespace TarvoAnalytics
