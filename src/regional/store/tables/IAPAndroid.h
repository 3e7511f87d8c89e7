#pragma once

#include "regional/store/tables/ExcelTable.h"

namespace ClientExcelData {

/// The columns that both product tables hold alike. Each table adds those it types or keeps apart.
struct ProductColumns {
    std::string id;
    int32_t IAPType = 0;  // an `IapDataType`
    std::string AnalyticsName;
    bool IsBestValue = false;
    bool IsPromoPack = false;
    int32_t NumCoins = 0;
    int32_t NumGems = 0;
    std::string ProductIdentifier;
    std::string OriginalPrice;
    float Discount = 0;
    std::string PackName;
    std::string Description;
    std::string PropName;
    std::string PropDes;
    int32_t PackageId = 0;
    bool NeedCountTowardsRecharge = false;
    int32_t GoodsSharks = 0;     // a `SharkType`; in a pack 0 is none
    std::string GoodsShopItems;  // "id:amount" entries joined by ","
    int32_t GoodsGems = 0;
    int32_t GoodsCoins = 0;
    int32_t GoodsHonor = 0;
    int32_t OneKeyFullSharkType = 0;
    std::string AnalyticsType;
    std::string RemoteProductInfo;
    std::string SoundToPlayOnPurchase;
    std::string TidTitle;
    std::string LocalId;
};

/// The Android product table: a row a product of the regional store.
class IAPAndroid : public ExcelTable<IAPAndroid>, public ProductColumns {
public:
    static constexpr const char* kName = "IAPAndroid";
    static constexpr const char* kFileName = "IAP_Android.xlsx";
    static std::vector<Column<IAPAndroid>> MakeColumns();

    bool IsGreatValue = false;
    int32_t OldPrice = 0;
    std::string UsdPriceEstimation;  // whole yuan, as text
    std::string PropID;
};

/// The iOS product table, which nothing reads.
class IAPIOS : public ExcelTable<IAPIOS>, public ProductColumns {
public:
    static constexpr const char* kName = "IAPIOS";
    static constexpr const char* kFileName = "IAP_IOS.xlsx";
    static std::vector<Column<IAPIOS>> MakeColumns();

    int32_t UsdPriceEstimation = 0;
    int32_t PropID = 0;
};

}  // namespace ClientExcelData
