/*
 * Turns the loaded store settings into a spreadsheet laid out like the product table of one
 * platform. exportFun drives the work: AddProducts fills productsList, then writeIAPExcel has
 * SheetRows turn that list into cells and hands them to Spreadsheet. The two platform classes
 * supply only the asset, file name, columns and kinds sold. Cells are found by column name, so the
 * column lists of the table classes decide both the header and what ProductCells is asked for.
 * AddProducts has to run before writeIAPExcel, which writes whatever productsList holds.
 */
#include "regional/store/tables/ExportIAPData.h"

#include <algorithm>

#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Spreadsheet.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/tables/IAPAndroid.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"

namespace ClientExcelData {

namespace {

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::CurrencyLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;

constexpr const char* kOutputFolder = "/Stelwin/ExportExcel/output/";  // under the data folder
constexpr const char* kSheet = "IAP_Tab";
/// Table columns that the spreadsheets leave out.
constexpr std::string_view kNotExported[] = {"GoodsHonor", "TidTitle", "LocalId"};
// Fills OneKeyFullSharkType for products of other types, where most type-specific columns get an
// empty Value instead.
constexpr int kNoShark = -1;

// Keeps the table's own order and drops the names in kNotExported. Of the 31 Android columns 28
// remain, and of the 29 iOS ones 26.
template <class Table>
std::vector<std::string> ExportedColumns() {
    std::vector<std::string> names;
    for (const Column<Table>& column : Table::Columns()) {
        if (std::ranges::find(kNotExported, std::string_view(column.name)) == std::end(kNotExported))
            names.emplace_back(column.name);
    }
    return names;
}

// Entries must not be null, since SheetRows dereferences each product without a test.
template <class Product>
void Append(std::vector<IAPExportData>& list, const QRVSettingsIAP::List<Product>& products, IapDataType kind) {
    // A list may be absent altogether, which is different from empty; dereferencing an absent one
    // below would be undefined. Both add no rows.
    if (!products) return;
    for (const Ref<Product>& product : *products) list.push_back({product, kind});
}

// The comma depends on the text gathered so far, not on the position: "3" and "7" give "3,7", and
// no parts give an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

/// What a product gives, from the product itself; empty where its kind has none.
struct ProductCells {
    // A pointer dynamic_cast yields null on a mismatch, so the product's real class decides which
    // cells it fills, not its IapDataType. The pointers own nothing and must not outlive the
    // product; SheetRows builds a fresh set for each row.
    explicit ProductCells(const Tarvo::IAP::ILocalStoreProduct& product)
        : currency(dynamic_cast<const CurrencyLocalStoreProduct*>(&product)),
          regional(dynamic_cast<const QRV::LocalStoreProduct*>(&product)),
          pack(dynamic_cast<const QRV::PackLocalStoreProduct*>(&product)),
          oneKeyFull(dynamic_cast<const QRV::OneKeyFullLocalStoreProduct*>(&product)),
          coins(dynamic_cast<const CoinsLocalStoreProduct*>(&product)),
          gems(dynamic_cast<const GemsLocalStoreProduct*>(&product)) {}

    // The currency view is tried first, then the regional one. The result is null for a product
    // that is neither, and Cell tests for that before reading the Prop columns and PackageId.
    const QRV::Brisak* Brisak() const { return currency ? &currency->brisak : regional ? &regional->brisak : nullptr; }

    // Maps an exact, case-sensitive column name to a value. SheetRows answers "id" and "IAPType"
    // itself, because those come from the list entry and not from the product.
    Value Cell(std::string_view column, const Tarvo::IAP::ILocalStoreProduct& product) const {
        const QRV::Brisak* brisak = Brisak();
        if (column == "AnalyticsName") return product.AnalyticsName();
        if (column == "IsBestValue") return product.IsBestValue();
        if (column == "IsPromoPack") return product.IsPromoPack();
        // An empty Value keeps "not a coin product" distinct from a coin product whose amount is
        // 0.
        if (column == "NumCoins") return coins ? Value(coins->m_numCoins) : Value();
        if (column == "NumGems") return gems ? Value(gems->m_numGems) : Value();
        // Unlike the cells above, this one and OldPrice fall back to false and 0 rather than to an
        // empty Value.
        if (column == "IsGreatValue") return currency && currency->isGreatValue;
        if (column == "OldPrice") return currency ? currency->oldPrice : 0;
        if (column == "ProductIdentifier") return product.ProductIdentifier();
        if (column == "UsdPriceEstimation") return product.UsdPriceEstimation();
        if (column == "OriginalPrice") return regional ? Value(regional->originalPrice) : Value();
        if (column == "Discount") return regional ? Value(regional->discount) : Value();
        if (column == "PackName") return regional ? Value(regional->packName) : Value();
        if (column == "Description") return regional ? Value(regional->description) : Value();
        if (column == "PropID") return brisak ? Value(brisak->propID) : Value();
        if (column == "PropName") return brisak ? Value(brisak->propName) : Value();
        if (column == "PropDes") return brisak ? Value(brisak->propDes) : Value();
        if (column == "PackageId") return brisak ? Value(brisak->packageId) : Value();
        if (column == "NeedCountTowardsRecharge") return regional && regional->needCountTowardsRecharge;
        // The test for a pack has to come first, because GoodsSharks and GoodsShopItems
        // dereference it unchecked.
        if (column == "GoodsSharks") return pack ? Value(GoodsSharks()) : Value();
        if (column == "GoodsShopItems") return pack ? Value(GoodsShopItems()) : Value();
        if (column == "GoodsGems") return pack ? Value(pack->Goods().Gems()) : Value();
        if (column == "GoodsCoins") return pack ? Value(pack->Goods().Coins()) : Value();
        if (column == "OneKeyFullSharkType") return oneKeyFull ? static_cast<int>(oneKeyFull->Shark()) : kNoShark;
        if (column == "AnalyticsType") return product.AnalyticsType();
        if (column == "SoundToPlayOnPurchase") return std::string(EnumName(product.SoundToPlayOnPurchase()));
        // A column added to the tables without a branch above also ends here and comes out blank,
        // with no error.
        return {};  // the store's remote data is attached at run time, and nothing else is left
    }

    std::string GoodsSharks() const {
        std::vector<std::string> numbers;
        for (const SharkType shark : pack->Goods().Sharks()) numbers.push_back(std::to_string(static_cast<int>(shark)));
        return Joined(numbers);
    }

    // Two of item a and one of item b give "a:2,b:1", the form CheckProductRows splits again. An
    // ID containing ":" or "," could not be split back correctly.
    std::string GoodsShopItems() const {
        std::vector<std::string> entries;
        for (const auto& item : pack->Goods().ShopItems())
            entries.push_back(item.ID() + ":" + std::to_string(item.Amount()));
        return Joined(entries);
    }

    const CurrencyLocalStoreProduct* currency;
    const QRV::LocalStoreProduct* regional;
    const QRV::PackLocalStoreProduct* pack;
    const QRV::OneKeyFullLocalStoreProduct* oneKeyFull;
    const CoinsLocalStoreProduct* coins;
    const GemsLocalStoreProduct* gems;
};

/// The one exporter of its kind, on an object of its own made at the first call.
template <class Exporter>
Handle<Exporter> OwnInstance(const char* name) {
    // Each Exporter type gets its own static from the template. The handle is tested at each call,
    // so one that tests false is filled again.
    static Handle<Exporter> instance;
    if (!instance) instance = GameObject::Create(name)->template AddComponent<Exporter>();
    return instance;
}

}  // namespace

REGISTER(IAPExcelExporter) {}
REGISTER(ExportIAPDataAndroid) {}
REGISTER(ExportIAPDataIOS) {}
REGISTER(ExportShopItemsData) {}

void IAPExcelExporter::exportFun() {
    const Ref<QRVSettingsIAP> settings = Resources::Load<QRVSettingsIAP>(SettingsAsset());
    // Without the asset the export stops before a folder is made or an older file removed. The
    // message says that the settings file was not found.
    if (!settings) return Debug::LogError(std::string("没有找到配置文件 ") + SettingsAsset());
    AddProducts(*settings);
    writeIAPExcel();
}

// The order of the calls fixes the order of the rows and so their ids: after three coin products
// the first gem product gets id 4. Moving a call renumbers the rows behind it.
void IAPExcelExporter::AddProducts(QRVSettingsIAP& settings) {
    const auto add = [&](const auto& products, IapDataType kind) {
        if (Sells(kind)) Append(productsList, products, kind);
    };
    add(settings.Coins(), IapDataType::Coins);
    add(settings.Gems(), IapDataType::Gems);
    // This list is present but empty, so shark offers add no rows; its element type merely
    // satisfies the template.
    add(QRVSettingsIAP::List<Tarvo::IAP::CoinsLocalStoreProduct>(std::in_place), IapDataType::SharkOffers);
    add(settings.Packs(), IapDataType::Packs);
    add(settings.PacksBack(), IapDataType::PacksBack);
    add(settings.OneKeyFulls(), IapDataType::OneKeyFulls);
    add(settings.PacksRedeemOnly(), IapDataType::PacksRedeemOnly);
    add(settings.PacksLegacy(), IapDataType::PacksLegacy);
}

std::vector<std::vector<Value>> IAPExcelExporter::SheetRows() const {
    const std::vector<std::string> columns = ColumnNames();
    std::vector<std::vector<Value>> rows;
    // The reference is valid only until the next emplace_back on rows, which may move the storage,
    // so the header is completed before the first product row is added.
    std::vector<Value>& header = rows.emplace_back();
    // Only the header text loses its spaces. The lookups below use the names as the table has
    // them.
    for (const std::string& name : columns) header.emplace_back(returnNewStr(name));
    for (size_t index = 0; index < productsList.size(); ++index) {
        const IAPExportData& item = productsList[index];
        const ProductCells cells(*item.data);
        std::vector<Value>& row = rows.emplace_back();
        for (const std::string& name : columns) {
            if (name == "id") {
                row.emplace_back(static_cast<int>(index + 1));
            } else if (name == "IAPType") {
                row.emplace_back(static_cast<int>(item.iapType));
            } else {
                row.push_back(cells.Cell(name, *item.data));
            }
        }
    }
    return rows;
}

void IAPExcelExporter::writeIAPExcel() {
    const std::filesystem::path folder = OutputFolder();
    // Creates missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / FileName();
    if (std::filesystem::exists(file)) {
        Debug::Log("已存在删除创建新的   ");
        std::filesystem::remove(file);
    }
    Debug::Log(std::string("写表写表  ") + FileName() + " ");
    engine::Spreadsheet::Write(file, kSheet, SheetRows());
}

// Removes only the space character, so "Prop ID" becomes "PropID" while tabs and line breaks stay.
std::string IAPExcelExporter::returnNewStr(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != ' ') result += c;
    return result;
}

// Joined as text on purpose: kOutputFolder starts with a slash, and the path operator / would take
// it as a root and drop the data folder.
std::filesystem::path IAPExcelExporter::OutputFolder() { return Paths::Data().string() + kOutputFolder; }

Handle<ExportIAPDataAndroid> ExportIAPDataAndroid::Instance() {
    return OwnInstance<ExportIAPDataAndroid>("ExportIAPDataAndroid");
}

std::vector<std::string> ExportIAPDataAndroid::ColumnNames() const { return ExportedColumns<IAPAndroid>(); }

// Names the kinds to leave out, so a kind added to IapDataType later is exported by default.
bool ExportIAPDataAndroid::Sells(IapDataType kind) const {
    return kind != IapDataType::BattlePass && kind != IapDataType::SpecialCurrency;
}

Handle<ExportIAPDataIOS> ExportIAPDataIOS::Instance() { return OwnInstance<ExportIAPDataIOS>("ExportIAPDataIOS"); }

std::vector<std::string> ExportIAPDataIOS::ColumnNames() const { return ExportedColumns<IAPIOS>(); }

// Compares enumerator numbers, so reordering IapDataType or inserting a kind changes what iOS
// exports.
bool ExportIAPDataIOS::Sells(IapDataType kind) const {
    return static_cast<int>(kind) <= static_cast<int>(IapDataType::OneKeyFulls);
}

}  // namespace ClientExcelData
