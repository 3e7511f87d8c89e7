#include "regional/store/tables/IAPAndroid.h"

#include "regional/store/tables/ExcelTableImpl.h"

namespace ClientExcelData {

template class ExcelTable<IAPAndroid>;
template class ExcelTable<IAPIOS>;

const std::vector<Column<IAPAndroid>>& IAPAndroid::Columns() {
    using T = IAPAndroid;
    static const std::vector<Column<T>> columns = {
        {"id", &T::id},
        {"IAPType", &T::IAPType},
        {"AnalyticsName", &T::AnalyticsName},
        {"IsBestValue", &T::IsBestValue},
        {"IsPromoPack", &T::IsPromoPack},
        {"NumCoins", &T::NumCoins},
        {"NumGems", &T::NumGems},
        {"IsGreatValue", &T::IsGreatValue},
        {"OldPrice", &T::OldPrice},
        {"ProductIdentifier", &T::ProductIdentifier},
        {"UsdPriceEstimation", &T::UsdPriceEstimation},
        {"OriginalPrice", &T::OriginalPrice},
        {"Discount", &T::Discount},
        {"PackName", &T::PackName},
        {"Description", &T::Description},
        {"PropID", &T::PropID},
        {"PropName", &T::PropName},
        {"PropDes", &T::PropDes},
        {"PackageId", &T::PackageId},
        {"NeedCountTowardsRecharge", &T::NeedCountTowardsRecharge},
        {"GoodsSharks", &T::GoodsSharks},
        {"GoodsShopItems", &T::GoodsShopItems},
        {"GoodsGems", &T::GoodsGems},
        {"GoodsCoins", &T::GoodsCoins},
        {"GoodsHonor", &T::GoodsHonor},
        {"OneKeyFullSharkType", &T::OneKeyFullSharkType},
        {"AnalyticsType", &T::AnalyticsType},
        {"RemoteProductInfo", &T::RemoteProductInfo},
        {"SoundToPlayOnPurchase", &T::SoundToPlayOnPurchase},
        {"TidTitle", &T::TidTitle},
        {"LocalId", &T::LocalId},
    };
    return columns;
}

const std::vector<Column<IAPIOS>>& IAPIOS::Columns() {
    using T = IAPIOS;
    static const std::vector<Column<T>> columns = {
        {"id", &T::id},
        {"IAPType", &T::IAPType},
        {"AnalyticsName", &T::AnalyticsName},
        {"IsBestValue", &T::IsBestValue},
        {"IsPromoPack", &T::IsPromoPack},
        {"NumCoins", &T::NumCoins},
        {"NumGems", &T::NumGems},
        {"ProductIdentifier", &T::ProductIdentifier},
        {"UsdPriceEstimation", &T::UsdPriceEstimation},
        {"OriginalPrice", &T::OriginalPrice},
        {"Discount", &T::Discount},
        {"PackName", &T::PackName},
        {"Description", &T::Description},
        {"PropID", &T::PropID},
        {"PropName", &T::PropName},
        {"PropDes", &T::PropDes},
        {"PackageId", &T::PackageId},
        {"NeedCountTowardsRecharge", &T::NeedCountTowardsRecharge},
        {"GoodsSharks", &T::GoodsSharks},
        {"GoodsShopItems", &T::GoodsShopItems},
        {"GoodsGems", &T::GoodsGems},
        {"GoodsCoins", &T::GoodsCoins},
        {"GoodsHonor", &T::GoodsHonor},
        {"OneKeyFullSharkType", &T::OneKeyFullSharkType},
        {"AnalyticsType", &T::AnalyticsType},
        {"RemoteProductInfo", &T::RemoteProductInfo},
        {"SoundToPlayOnPurchase", &T::SoundToPlayOnPurchase},
        {"TidTitle", &T::TidTitle},
        {"LocalId", &T::LocalId},
    };
    return columns;
}

}  // namespace ClientExcelData
