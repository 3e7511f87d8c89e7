#pragma once

#include "foundation/Prelude.h"
#include "regional/store/SettingsManager.h"

namespace Tarvo::IAP {
class ILocalStoreProduct;
}

namespace ClientExcelData {

/// A product to export, with its kind.
struct IAPExportData {
    Ref<Tarvo::IAP::ILocalStoreProduct> data;
    IapDataType iapType = IapDataType::Coins;
};

/// A developer's tool that writes the store's product settings back into a product spreadsheet. Nothing in the game
/// runs it. In table mode the settings' lists are those the store built from the table.
class IAPExcelExporter : public Component {
public:
    /// Loads the settings asset, gathers its products and writes the spreadsheet.
    void exportFun();
    /// Appends the products of each list of the settings that this platform sells, tagged with their kind.
    void AddProducts(QRVSettingsIAP& settings);
    /// Writes the header and one row a product into the output folder, replacing an older file.
    void writeIAPExcel();
    /// The sheet as it is written: the column names, then a row a product.
    std::vector<std::vector<Value>> SheetRows() const;
    /// The text without its spaces.
    static std::string returnNewStr(std::string_view text);
    /// Where the spreadsheets go, under the data folder.
    static std::filesystem::path OutputFolder();

    std::vector<IAPExportData> productsList;

protected:
    virtual const char* SettingsAsset() const = 0;
    virtual const char* FileName() const = 0;
    /// The sheet's columns, in the table's order.
    virtual std::vector<std::string> ColumnNames() const = 0;
    /// Whether this platform exports products of the kind.
    virtual bool Sells(IapDataType kind) const = 0;

    REGISTERED(IAPExcelExporter, Component);
};

/// Exports the Android product settings to "IAP_Android.xlsx".
class ExportIAPDataAndroid : public IAPExcelExporter {
public:
    static Handle<ExportIAPDataAndroid> Instance();

private:
    const char* SettingsAsset() const override { return "QRVSettingsIAP"; }
    const char* FileName() const override { return "IAP_Android.xlsx"; }
    std::vector<std::string> ColumnNames() const override;
    bool Sells(IapDataType kind) const override;

    REGISTERED(ExportIAPDataAndroid, IAPExcelExporter);
};

/// Exports the iOS product settings to "IAP_IOS.xlsx".
class ExportIAPDataIOS : public IAPExcelExporter {
public:
    static Handle<ExportIAPDataIOS> Instance();

private:
    const char* SettingsAsset() const override { return "QRVSettingsIAP_iOS"; }
    const char* FileName() const override { return "IAP_IOS.xlsx"; }
    std::vector<std::string> ColumnNames() const override;
    bool Sells(IapDataType kind) const override;

    REGISTERED(ExportIAPDataIOS, IAPExcelExporter);
};

/// Kept for the shop items' spreadsheet, which nothing exports.
class ExportShopItemsData : public Component {
    REGISTERED(ExportShopItemsData, Component);
};

}  // namespace ClientExcelData
