/*
 * Points the data root at a folder given by the user, has the Android and iOS exporters write
 * their product spreadsheets there, and prints the output folder.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Tool.h"
#include "engine/platform/Paths.h"
#include "regional/store/tables/ExportIAPData.h"

using namespace engine;

TOOL_COMMAND("export-iap", "Write the store's product settings into the Android and iOS product spreadsheets") {
    CLI::App options("Write the store's product settings into the Android and iOS product spreadsheets",
                     "gulpy-tool export-iap");
    std::string root;
    options.add_option("--into", root, "The folder to hold the data folder that the spreadsheets go to")->required();
    CLI11_PARSE(options, argc, argv);

    // Set before the exporters are first used, because they write below this root.
    Paths::SetRoot(root);
    ClientExcelData::ExportIAPDataAndroid::Instance()->exportFun();
    ClientExcelData::ExportIAPDataIOS::Instance()->exportFun();
    std::cout << ClientExcelData::IAPExcelExporter::OutputFolder().string() << "\n";
    return 0;
}
