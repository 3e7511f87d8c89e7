/*
 * Packs the content tables and reports packed copies that are out of date. The command and the
 * content rule both get a table's bytes from Packer::PackedFromContent, so they agree on what is
 * current: the command writes those bytes under the content root, and the rule compares them with
 * what is there. The rule writes nothing, so a changed source is reported until the command has
 * been run.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Tool.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "regional/store/tables/TablePacker.h"

using namespace engine;
namespace Packer = ClientExcelData::TablePacker;

namespace {

/// A packed table must be what its source makes, and the product table's rows must be sellable.
void CheckPackedTables(ContentCheck& check) {
    for (const Packer::Table& table : Packer::Tables()) {
        check.Try([&] {
            const std::string expected = Packer::PackedFromContent(table);
            // The existence test comes first, so a table that was never packed is reported as
            // stale and not read.
            if (!Content::Exists(table.packed) || Content::ReadFile(table.packed) != expected)
                check.Problem(table.packed + " is stale: run gulpy-tool pack-tables");
            if (table.schema.name == "IAPAndroid") {
                for (std::string& problem : Packer::CheckProductRows(Content::ReadFile(table.source), table.source))
                    check.Problem(std::move(problem));
            }
        });
    }
}

CONTENT_RULE(CheckPackedTables);

}  // namespace

TOOL_COMMAND("pack-tables", "Pack the tables of content/tables/ into the files that the game reads") {
    CLI::App options("Pack the tables of content/tables/ into the files that the game reads", "gulpy-tool pack-tables");
    CLI11_PARSE(options, argc, argv);

    for (const Packer::Table& table : Packer::Tables()) {
        const std::string bytes = Packer::PackedFromContent(table);
        const std::filesystem::path path = Paths::Content() / table.packed;
        std::filesystem::create_directories(path.parent_path());
        // Binary, since a translated line end would make the file differ from the bytes that the
        // rule expects.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream failed, so this one test covers them too.
        // Tables packed earlier in the loop stay written.
        if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
        std::cout << table.packed << ": " << bytes.size() << " bytes\n";
    }
    return 0;
}
