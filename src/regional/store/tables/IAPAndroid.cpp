/*
 * Binds the column names of both product tables to the members that hold their cells, and
 * instantiates the table template for the two classes. Both MakeColumns functions go through one
 * function template, so the shared columns are listed once and cannot drift apart. What differs
 * between the platforms is settled at compile time from the members each class declares.
 */
#include "regional/store/tables/IAPAndroid.h"

#include "regional/store/tables/ExcelTableImpl.h"

namespace ClientExcelData {

// These instantiations compile the template's members for both tables in this one place.
template class ExcelTable<IAPAndroid>;
template class ExcelTable<IAPIOS>;

namespace {

/// Both product tables' columns in their order; only the Android one has `IsGreatValue` and `OldPrice`.
template <class T>
std::vector<Column<T>> ProductTableColumns() {
    std::vector<Column<T>> columns = {
        {"id", &T::id},
        {"IAPType", &T::IAPType},
        {"AnalyticsName", &T::AnalyticsName},
        {"IsBestValue", &T::IsBestValue},
        {"IsPromoPack", &T::IsPromoPack},
        {"NumCoins", &T::NumCoins},
        {"NumGems", &T::NumGems},
    };
    // IAPIOS lacks these members, and the discarded branch is never instantiated for it. Only
    // IsGreatValue is tested, so a class that has it must have OldPrice too. The pair takes places
    // 8 and 9 on Android; on iOS ProductIdentifier is the eighth column.
    if constexpr (requires { &T::IsGreatValue; }) {
        columns.push_back({"IsGreatValue", &T::IsGreatValue});
        columns.push_back({"OldPrice", &T::OldPrice});
    }
    // Taken through T, UsdPriceEstimation and PropID resolve to the type each class declares
    // itself: text on Android, int32_t on iOS. The other names here resolve to ProductColumns.
    columns.insert(columns.end(), {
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
                                  });
    return columns;
}

}  // namespace

std::vector<Column<IAPAndroid>> IAPAndroid::MakeColumns() { return ProductTableColumns<IAPAndroid>(); }

std::vector<Column<IAPIOS>> IAPIOS::MakeColumns() { return ProductTableColumns<IAPIOS>(); }

}  // namespace ClientExcelData
