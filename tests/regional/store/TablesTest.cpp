/*
 * Builds configuration tables in memory and checks both directions: reading packed bytes into
 * rows, and packing tab-separated text into those bytes. Test files are written with TableWriter
 * or TablePacker, provided as game content under the table's name, and then loaded by the table's
 * first Instance() call. Bytes therefore have to be shipped before that call, because a table is
 * loaded once and ignores later files. Expected cells and text columns are generated from the
 * schema, whose column order is also the order of cells in a row.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/resources/Content.h"
#include "regional/store/tables/ActivityBase.h"
#include "regional/store/tables/IAPAndroid.h"
#include "regional/store/tables/TableBytes.h"
#include "regional/store/tables/TablePacker.h"
#include "regional/store/tables/keyword.h"
#include "support/Testing.h"

namespace {

using namespace ClientExcelData;

/// A packed file with one header entry of two empty strings, then `rows` as its row count.
TableWriter Packed(int32_t rows) {
    TableWriter writer;
    writer.WriteInt(1);
    writer.WriteString("");
    writer.WriteString("");
    // Only declares the count. The caller has to append that many rows itself, with the cells in
    // schema order.
    writer.WriteInt(rows);
    writer.WriteUInt(0xdeadbeef);
    return writer;
}

void Ship(const char* table, const std::string& bytes) {
    engine::Content::Provide(std::string("resources/Buffers/") + table + ".bytes", bytes);
}

std::string Header() {
    std::vector<std::string> names;
    for (const ColumnSchema& column : IAPAndroid::Schema().columns) names.push_back(column.name);
    return engine::Text::Join("\t", names) + "\n";
}

/// A coin row of the product table, with the cells that `changes` names replaced.
std::string ProductRow(std::map<std::string, std::string> changes) {
    std::vector<std::string> cells;
    for (const ColumnSchema& column : IAPAndroid::Schema().columns) {
        const auto changed = changes.find(column.name);
        // A change wins over the defaults: empty for strings, "0" for other types, with "6" and
        // "p" for the two columns below. Those two also test for a change first, so that PropID
        // can be replaced by an empty string. A name in `changes` that matches no column is
        // silently ignored.
        std::string cell = changed != changes.end() ? changed->second : column.type == "string" ? "" : "0";
        if (changed == changes.end() && column.name == "UsdPriceEstimation") cell = "6";
        if (changed == changes.end() && column.name == "PropID") cell = "p";
        cells.push_back(std::move(cell));
    }
    return engine::Text::Join("\t", cells) + "\n";
}

}  // namespace

TEST(ConfigurationTables, ReadTheirRowsInFileOrderOnceOnFirstUse) {
    TableWriter file = Packed(3);
    for (const char* id : {"9", "1", "5"}) {
        file.WriteString(id);
        file.WriteString(std::string("word") + id);
    }
    Ship("keyword", file.Bytes());

    // Asking for the rows does not load the table; only Instance() does. `early` is a copy taken
    // before that, so it stays empty after the load.
    const keyword::Rows early = keyword::GetDataList();
    EXPECT_FALSE(keyword::isInitData);
    const Ref<keyword> table = keyword::Instance();
    EXPECT_TRUE(early.empty());
    std::vector<std::string> ids;
    for (const auto& [id, row] : table->dataList) ids.push_back(id);
    // The ids are shipped in an order that is neither ascending nor descending, so a container
    // that sorted its keys would fail here.
    EXPECT_EQ(ids, (std::vector<std::string>{"9", "1", "5"}));
    EXPECT_EQ(table->dataList.at("1")->ToString(), "id=1name=word1");
    // The table object is itself a keyword, and its own columns stay blank while the rows sit in
    // dataList.
    EXPECT_EQ(table->id, "");

    Ship("keyword", Packed(0).Bytes());
    EXPECT_EQ(keyword::Instance()->dataList.size(), 3u);  // loaded once
}

TEST(ConfigurationTables, ReadEveryColumnType) {
    TableWriter file = Packed(1);
    // Cells carry no names, so they are written by walking the schema in the order in which the
    // reader takes them.
    for (const ColumnSchema& column : ActivityBase::Schema().columns) {
        if (column.name == "id")
            file.WriteString("a1");
        else if (column.type == "int")
            file.WriteInt(-3);
        else if (column.name == "finishNum") {
            // A list is stored as its element count followed by the elements. 1 << 40 does not fit
            // in 32 bits, so it shows that elements are read at full width.
            file.WriteUInt(2);
            file.WriteULong(7);
            file.WriteULong(1ull << 40);
        } else if (column.name == "finishDesc") {
            file.WriteUInt(1);
            // The literal is split because a hex escape takes as many hex digits as follow it, and
            // "a" and "b" are hex digits. The lone byte 0xff is not valid UTF-8 and reads back as
            // the three bytes of U+FFFD.
            file.WriteString(
                "\xff"
                "ab");  // damaged text reads with a replacement character
        } else if (column.type == "List<string>")
            file.WriteUInt(0);
        else
            file.WriteString("");
    }
    Ship("ActivityBase", file.Bytes());
    const Ref<ActivityBase> row = ActivityBase::Instance()->dataList.at("a1");
    EXPECT_EQ(row->activityClass, -3);
    EXPECT_EQ(row->finishNum, (std::vector<uint64_t>{7, 1ull << 40}));
    EXPECT_EQ(row->finishDesc, std::vector<std::string>{"\xef\xbf\xbd"
                                                        "ab"});
    EXPECT_TRUE(row->finishIcon.empty());
    EXPECT_EQ(row->finishNumJson(), "[7,1099511627776]");
    row->SetFinishNameJson(R"(["x","y"])");
    EXPECT_EQ(row->finishName, (std::vector<std::string>{"x", "y"}));
    // ToString prints the type of a list column in place of its elements.
    EXPECT_TRUE(row->ToString().find("finishNum=List<ulong>finishDesc=List<string>") != std::string::npos);

    TableWriter products = Packed(-4);  // no rows, and nothing is read after the count
    Ship("IAPAndroid", products.Bytes());
    EXPECT_TRUE(IAPAndroid::Instance()->dataList.empty());
}

TEST(ConfigurationTables, AFaultyFileLeavesTheTableEmptyForTheRun) {
    TableWriter twice = Packed(2);
    for (int row = 0; row < 2; ++row) {
        twice.WriteString("same");
        twice.WriteString("w");
    }
    Ship("keyword", twice.Bytes());
    // The second row repeats the key of the first, which throws on first use. The next call
    // neither throws nor retries, and even the good first row is not kept.
    EXPECT_THROW(keyword::Instance(), engine::KeyError);
    EXPECT_TRUE(keyword::Instance()->dataList.empty());

    TableWriter cut = Packed(1);
    cut.WriteString("1");
    cut.WriteByte(1);  // ends inside the next column's length
    Ship("IAPAndroid", cut.Bytes());
    EXPECT_THROW(IAPAndroid::readAllData(), engine::FormatError);
}

TEST(ConfigurationTables, AMissingFileIsLoggedAndLeavesTheTableEmpty) {
    // The test's own folder holds no tables, so the lookup fails. Unlike a faulty file, a missing
    // one does not throw: it is logged, and readAllData answers false.
    engine::Content::UseFolder(TestFolder().string());
    ExpectError("表格ActivityBase 读取错误：数据未找到");
    EXPECT_TRUE(ActivityBase::Instance()->dataList.empty());
    EXPECT_FALSE(ActivityBase::readAllData());
}

TEST(ConfigurationTables, RowOperationsFollowTheColumnTypes) {
    const Ref<keyword> row = New<keyword>();
    // Names and values alternate. The last name has no value after it, so that column stays empty.
    row->setParams({"id", "7", "name"});
    EXPECT_EQ(row->id, "7");
    EXPECT_EQ(row->name, "");
    // "dbID" is not a column of this table, yet it is accepted, while another unknown key such as
    // "colour" throws.
    keyword::json(row, R"({"dbID":3,"name":"abc"})");
    EXPECT_EQ(row->name, "abc");
    EXPECT_THROW(keyword::json(row, R"({"colour":"red"})"), engine::KeyError);

    const Ref<IAPAndroid> product = New<IAPAndroid>();
    // Text is converted by column type: "TRUE" is accepted in capitals, and "x" in a number column
    // becomes 0 without an error.
    product->setParams({"NumCoins", "12", "IsBestValue", "TRUE", "Discount", "x", "GoodsShopItems", "a:1"});
    EXPECT_EQ(product->NumCoins, 12);
    EXPECT_TRUE(product->IsBestValue);
    EXPECT_EQ(product->Discount, 0);
    EXPECT_EQ(product->GoodsShopItems, "a:1");
    const Ref<IAPAndroid> copy = New<IAPAndroid>();
    copy->clone(*product);
    EXPECT_EQ(copy->NumCoins, 12);

    // No column of these tables is unsigned, so only an empty range adds.
    EXPECT_TRUE(keyword::add(row, row, 2, 9)->name.empty());
    // This range reaches the string columns, which cannot be added, so it throws.
    EXPECT_THROW(keyword::add(row, row, 0, 2), engine::CastError);
    EXPECT_THROW(keyword::larger(row, row, 5), engine::CastError);
    // A null row gives a null result before column types matter, although column 0 is a string.
    EXPECT_FALSE(keyword::sub(nullptr, row, 0, 1));
    EXPECT_EQ(keyword::typeList().at("name"), "string");
    EXPECT_EQ(IAPAndroid::propList().at(10), "UsdPriceEstimation");
}

TEST(TablePacker, PacksWhatTheReaderReads) {
    // The leading comment line is skipped, so the header may follow it.
    const std::string source = "# a comment\n" + Header() +
                               ProductRow({{"id", "x"},
                                           {"NumCoins", "1200"},
                                           {"IsBestValue", "true"},
                                           {"Discount", "0.5"},
                                           {"GoodsShopItems", "Crown:1,Monocle:2"}});
    Ship("IAPAndroid", TablePacker::Pack(IAPAndroid::Schema(), source, "IAP_Android.tsv"));
    const Ref<IAPAndroid> row = IAPAndroid::Instance()->dataList.at("x");
    EXPECT_EQ(row->NumCoins, 1200);
    EXPECT_TRUE(row->IsBestValue);
    EXPECT_FLOAT_EQ(row->Discount, 0.5f);
    EXPECT_EQ(row->GoodsShopItems, "Crown:1,Monocle:2");
    EXPECT_EQ(row->UsdPriceEstimation, "6");

    // Returns the message of a ContentError, or an empty string if packing succeeds, which then
    // fails the prefix checks below. Other exceptions are not caught here.
    const auto fails = [](const std::string& text) {
        try {
            TablePacker::Pack(IAPAndroid::Schema(), text, "IAP_Android.tsv");
        } catch (const engine::ContentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_TRUE(fails("id\tIAPType\n").starts_with("IAP_Android.tsv:1: the first line must name the columns"));
    EXPECT_TRUE(fails(Header() + "1\t2\n").starts_with("IAP_Android.tsv:2: 2 cells"));
    EXPECT_TRUE(fails(Header() + ProductRow({{"NumGems", "many"}})).starts_with("IAP_Android.tsv:2: NumGems \"many\""));
}

TEST(TablePacker, FindsTheProductRowsThatCannotBeSold) {
    const std::string source =
        Header() + ProductRow({{"AnalyticsName", "a"}, {"PropID", "1"}, {"PackageId", "9001"}}) +
        ProductRow({{"AnalyticsName", "a"}, {"PropID", "1"}, {"UsdPriceEstimation", "six"}}) +
        ProductRow({{"AnalyticsName", "b"}, {"PropID", ""}, {"GoodsShopItems", "Crown:one,Hat"}}) +
        ProductRow({{"AnalyticsName", "c"}, {"PropID", "3"}, {"PackageId", "9001"}, {"GoodsSharks", "99"}}) +
        ProductRow({{"AnalyticsName", "a"}, {"IAPType", "6"}, {"PropID", "4"}}) +  // the battle pass is not filed
        ProductRow({{"AnalyticsName", "d"}, {"IAPType", "8"}, {"PropID", ""}});    // nor is a legacy pack sold
    EXPECT_EQ(TablePacker::CheckProductRows(source, "t"),
              (std::vector<std::string>{"t:3: UsdPriceEstimation is not a whole number",
                                        "t:3: AnalyticsName a is taken by line 2", "t:3: PropID 1 is taken by line 2",
                                        "t:4: the amount of Crown is not a whole number",
                                        "t:4: a product on sale needs a PropID", "t:5: GoodsSharks is not a shark",
                                        "t:5: PackageId 9001 is taken by line 2"}));
}

TEST(TablePacker, PacksTheBarredWordsFromTheirList) {
    // The blank line is skipped without using up a number and the spaces are trimmed, so the
    // second word gets the id "2".
    engine::Content::Provide("resources/qrvTextSensitive.txt", "外挂\n\n 代练 \n");
    Ship("keyword", TablePacker::PackKeywords());
    const keyword::Rows words = keyword::Instance()->dataList;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words.at("2")->name, "代练");
}
