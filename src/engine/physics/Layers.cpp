/*
 * Keeps one table of layer names and of which layers meet, read from a content file on first use,
 * and answers lookups by name or number from it. The content check runs the same reader, so both
 * apply the same rules. Names must be declared under "layers" before "meet" can use them.
 */
#include "engine/physics/Layers.h"

#include <algorithm>
#include <array>

#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"

namespace engine::Layers {
namespace {

constexpr std::string_view kFile = "physics/layers.yaml";

struct Table {
    std::array<std::string, kCount> names;
    std::array<int, kCount> masks{};

    int Find(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        // Layers without a name hold empty strings, so an empty name would match the first of them
        // if it were not refused.
        return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    int Require(const Data& name) const {
        const int layer = Find(name.Text());
        if (layer < 0) name.FailUnknown("layer", name.Text(), {names.begin(), names.end()});
        return layer;
    }
};

Table ReadTable() {
    const Data data = Data::Parse(Content::ReadFile(kFile), kFile);
    data.AllowOnly({"layers", "meet"});
    Table table;
    for (const auto& [name, number] : data.Required("layers").Members()) {
        const int layer = number.Int();
        if (layer < 0 || layer >= kCount) number.Fail("a layer is a number from 0 to 31");
        if (!table.names[layer].empty()) number.Fail("this layer is already named " + table.names[layer]);
        table.names[layer] = name;
    }
    for (const Data::Member& row : data["meet"].Members()) {
        const int layer = table.Require(row.KeyAsData());
        for (const Data& name : row.value.Items()) {
            const int other = table.Require(name);
            // Setting both sides lets content list a pair once: layer 3 naming 5 gives layer 3 the
            // bit 32 and layer 5 the bit 8. Repeats change nothing.
            table.masks[layer] |= Bit(other);
            table.masks[other] |= Bit(layer);
        }
    }
    return table;
}

const Table& TheTable() {
    static const Table table = ReadTable();
    return table;
}

void CheckLayers(ContentCheck& check) { check.Try(ReadTable); }

}  // namespace

CONTENT_RULE(CheckLayers);

int NameToLayer(std::string_view name) { return TheTable().Find(name); }

const std::string& LayerToName(int layer) { return TheTable().names.at(layer); }

int GetMask(std::string_view name) {
    const int layer = NameToLayer(name);
    return layer < 0 ? 0 : Bit(layer);
}

// A number outside 0 to 31 throws here, as in `LayerToName`.
int CollisionMask(int layer) { return TheTable().masks.at(layer); }

}  // namespace engine::Layers
