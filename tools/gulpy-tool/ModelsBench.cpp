/*
 * Times the building of models from their files and of one large terrain from text made here. The
 * terrain goes through the same data format as the content files, so parsing is kept outside its
 * timing. The finished terrain is then searched for its renderers, to report how much it made.
 */
#include <fmt/format.h>

#include "Tool.h"
#include "engine/models/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

constexpr int kModels = 60;

/// A rolling floor 2200 by 460 units, with tunnels, islands, two background layers and plants.
std::string OceanText() {
    std::string text = "terrain:\n  extends: families/seabed\n  shapes:\n    floor:\n      outline: [";
    for (int x = -1100; x <= 1100; x += 20) {
        // The two waves add up to at most 104, so the floor stays between -214 and -6. The loop
        // gives 111 points, and the two corners at -460 close the shape below them.
        text += fmt::format("[{}, {}], ", x, -110 + 90 * std::sin(x / 130.0) + 14 * std::sin(x / 17.0));
    }
    text += "[1100, -460], [-1100, -460]]\n";
    for (int x = -1000; x < 1000; x += 200) {
        text += fmt::format(
            "    cave{}: {{carve: true, outline: [[{}, -60], [{}, -250], [{}, -380], [{}, -300], [{}, -230], [{}, -60]]}}\n",
            x + 1000, x, x - 20, x + 130, x + 150, x + 20, x + 25);
    }
    return text +
           "  scatter:\n    plants: {model: [plants/kelp, plants/weed, plants/branchCoral], variants: 3, every: 1.5}\n";
}

}  // namespace

BENCH("models") {
    const std::vector<std::string> files = Content::List("models", ".yaml");
    auto generate = [&] {
        // Starts again from the first file when there are fewer than 60; the list must not be
        // empty.
        for (int i = 0; i < kModels; ++i) Model::From(Content::Load(files[i % files.size()]));
    };
    bench.Report("60 models, files unread", tool::SecondsPerCall(generate, 1, 1) * 1e3, "ms");

    const Data ocean = Data::Parse(OceanText(), "ocean.yaml");
    const Handle<GameObject> root = GameObject::Create("Root");
    bench.Report("terrain of 2200 x 460", tool::SecondsPerCall([&] { BuildChild(*root, "Ocean", ocean); }, 1, 1) * 1e3,
                 "ms");

    const auto renderers = root->GetComponentsInChildren<MeshRenderer>();
    double triangles = 0;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        // Only the ground's pieces count here; plants are renderers too, but have other names.
        if (renderer->Name() == "Chunk") triangles += renderer->SharedMesh()->TriangleCount();
    }
    bench.Report("its ground", triangles, "triangles");
    bench.Report("its chunks and plants", renderers.size(), "renderers");
}
