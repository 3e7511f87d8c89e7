/*
 * Feeds one hand-made settings asset to the Android and iOS exporters and checks what they make of
 * it. AddProducts gathers the asset's lists into productsList, SheetRows turns those into a header
 * row and a row per product, and writeIAPExcel puts the sheet into a file. exportFun is the tool's
 * whole run, which looks for the settings itself and is tried here without any.
 */
#include <fstream>

#include "engine/platform/Paths.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/SettingsManager.h"
#include "regional/store/tables/ExportIAPData.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "support/Testing.h"

namespace {

using ClientExcelData::ExportIAPDataAndroid;
using ClientExcelData::ExportIAPDataIOS;
using ClientExcelData::IAPExcelExporter;

/// A settings asset of hand-made arrays, as asset mode reads them: a product of every kind.
Ref<QRVSettingsIAP> Settings() {
    // A static switch: it reaches beyond the object returned here and puts later readers of the
    // settings manager in asset mode too.
    SettingsManager::useExcelData = false;
    const auto coins = New<Tarvo::IAP::CoinsLocalStoreProduct>();
    coins->m_analyticsName = "CoinsPack1";
    coins->m_numCoins = 4000;
    coins->m_usdPriceEstimation = 6;
    coins->oldPrice = 8;
    coins->isGreatValue = true;
    coins->brisak.propID = "2001";
    const auto pack = New<QRV::PackLocalStoreProduct>();
    pack->analyticsName = "tigerPack";
    pack->goods->sharks = {SharkType::hammerhead, SharkType::tiger};
    pack->goods->shopItemIaps = {{"GIFT_BOX_10", 1}, {"SHOP_ITEM_ANTIDOTE", 2}};
    pack->goods->gems = 50;
    const auto oneKey = New<QRV::OneKeyFullLocalStoreProduct>();
    oneKey->shark = SharkType::mako;

    const auto settings = New<QRVSettingsIAP>();
    // One product for each list, so that a kind appears in the export exactly once.
    settings->coins.emplace({coins});
    settings->gems.emplace({New<Tarvo::IAP::GemsLocalStoreProduct>()});
    settings->packs.emplace({pack});
    settings->packsBack.emplace({New<QRV::BackLocalStoreProduct>()});
    settings->oneKeyFulls.emplace({oneKey});
    settings->packsRedeemOnly.emplace({New<QRV::PackLocalStoreProduct>()});
    settings->packsLegacy.emplace({New<QRV::PackLocalStoreProduct>()});
    return settings;
}

// Keeps the order of productsList, so comparing the result checks the order of the kinds as well.
std::vector<int> Kinds(const IAPExcelExporter& exporter) {
    std::vector<int> kinds;
    for (const auto& item : exporter.productsList) kinds.push_back(static_cast<int>(item.iapType));
    return kinds;
}

/// The cell of a sheet row under the column of that name.
Value CellOf(const std::vector<std::vector<Value>>& sheet, size_t row, std::string_view column) {
    for (size_t index = 0; index < sheet[0].size(); ++index)
        if (sheet[0][index].ToString() == column) return sheet[row][index];
    // A misspelt column has to fail here, because the empty value returned would satisfy a check
    // for an empty cell.
    ADD_FAILURE() << "no column " << column;
    return {};
}

TEST(ExportIAPData, GathersEachPlatformsKindsAndFillsOnlyTheCellsOfAProductsKind) {
    const Ref<QRVSettingsIAP> settings = Settings();
    ExportIAPDataAndroid& android = *ExportIAPDataAndroid::Instance();
    android.AddProducts(*settings);
    // The seven lists in the order Settings fills them; iOS takes the first five and leaves out
    // the redeem-only and legacy packs.
    EXPECT_EQ(Kinds(android), (std::vector<int>{0, 1, 3, 4, 5, 7, 8}));
    ExportIAPDataIOS& ios = *ExportIAPDataIOS::Instance();
    ios.AddProducts(*settings);
    EXPECT_EQ(Kinds(ios), (std::vector<int>{0, 1, 3, 4, 5}));

    const auto sheet = android.SheetRows();
    // The header and seven products. Row 0 holds the names, so a product's row is its place in the
    // list counted from 1.
    ASSERT_EQ(sheet.size(), 8u);
    EXPECT_EQ(sheet[0].size(), 28u);
    EXPECT_EQ(ios.SheetRows()[0].size(), 26u);
    EXPECT_EQ(sheet[0][0].ToString(), "id");
    EXPECT_EQ(sheet[0].back().ToString(), "SoundToPlayOnPurchase");

    // The coin pack: its own numbers, nothing of a pack's goods.
    EXPECT_EQ(CellOf(sheet, 1, "id").ToInt64(), 1);
    EXPECT_EQ(CellOf(sheet, 1, "NumCoins").ToInt64(), 4000);
    // Cells that do not belong to a product's kind differ: amounts and goods stay empty, while
    // flags are false, OldPrice is 0 and the one-key shark is -1.
    EXPECT_TRUE(CellOf(sheet, 1, "NumGems").IsNull());
    EXPECT_TRUE(CellOf(sheet, 1, "IsGreatValue").AsBool());
    EXPECT_EQ(CellOf(sheet, 1, "OldPrice").ToInt64(), 8);
    EXPECT_EQ(CellOf(sheet, 1, "PropID").ToString(), "2001");
    EXPECT_TRUE(CellOf(sheet, 1, "GoodsSharks").IsNull());
    EXPECT_EQ(CellOf(sheet, 1, "OneKeyFullSharkType").ToInt64(), -1);

    // The pack, third: its sharks by number and its items with their amounts; the coin pack's flags stay false.
    EXPECT_EQ(CellOf(sheet, 3, "IAPType").ToInt64(), 3);
    EXPECT_EQ(CellOf(sheet, 3, "GoodsSharks").ToString(), "2,3");
    EXPECT_EQ(CellOf(sheet, 3, "GoodsShopItems").ToString(), "GIFT_BOX_10:1,SHOP_ITEM_ANTIDOTE:2");
    EXPECT_EQ(CellOf(sheet, 3, "GoodsGems").ToInt64(), 50);
    EXPECT_FALSE(CellOf(sheet, 3, "IsGreatValue").AsBool());
    EXPECT_EQ(CellOf(sheet, 3, "OldPrice").ToInt64(), 0);
    EXPECT_TRUE(CellOf(sheet, 3, "NumCoins").IsNull());
    EXPECT_EQ(CellOf(sheet, 5, "OneKeyFullSharkType").ToInt64(), static_cast<int>(SharkType::mako));
}

TEST(ExportIAPData, WritesItsSheetOverAnOlderFileAndStopsWithoutItsSettings) {
    const std::filesystem::path file = Paths::Data() / "Stelwin/ExportExcel/output/IAP_Android.xlsx";
    std::filesystem::create_directories(file.parent_path());
    // The older file is 14 bytes of plain text, so the first two letters and the size below can
    // only come from a new workbook.
    std::ofstream(file) << "an older sheet";
    ExportIAPDataAndroid& android = *ExportIAPDataAndroid::Instance();
    android.AddProducts(*Settings());
    android.writeIAPExcel();
    std::ifstream written(file, std::ios::binary);
    std::string magic(2, '\0');
    written.read(magic.data(), 2);
    EXPECT_EQ(magic, "PK");  // a workbook is a zip archive
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // The game ships no settings asset: the tool says so and writes nothing.
    std::filesystem::remove(file);
    AllowError("QRVSettingsIAP");
    ExportIAPDataAndroid::Instance()->exportFun();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Spaces go from the middle of a name as well as from its ends.
    EXPECT_EQ(IAPExcelExporter::returnNewStr(" Num Coins "), "NumCoins");
}

}  // namespace
