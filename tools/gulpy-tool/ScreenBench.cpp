/*
 * Times a screen of 500 widgets in three states: still, with one text changing, and being drawn.
 * The first two run a frame and submit the canvas to a draw list before this bench opens a
 * display; the drawing figures need one, opened off screen. A frame goes untimed before the rest,
 * so that the work of a newly built screen does not count as work of a still one.
 */
#include <fmt/core.h>

#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kWidgets = 500;
constexpr int kGrids = 5;
constexpr Vector2 kCell{92, 42};

/// Masked grids, side by side, of price tags, bars, badges and icons that all show.
Handle<Canvas> BuildScreen() {
    const Handle<Canvas> canvas = GameObject::Create<RectTransform>("Screen")->AddComponent<Canvas>();
    const char* const kinds[] = {"PriceTag", "Bar", "Label", "Icon"};
    for (int column = 0; column < kGrids; ++column) {
        const Handle<GameObject> grid = GameObject::Create<RectTransform>("Grid", canvas->GetTransform());
        const Handle<RectTransform> rect = RectTransform::Of(*grid);
        // Each grid takes a fifth of the width, column 2 from 0.4 to 0.6. The zero size delta
        // below makes it fill its anchors exactly.
        rect->SetAnchors({static_cast<float>(column) / kGrids, 0}, {static_cast<float>(column + 1) / kGrids, 1});
        rect->SetSizeDelta(kZero2);
        grid->AddComponent<ClipMask>();
        grid->AddComponent<GridLayout>()->SetCellSize(kCell);
        for (int index = 0; index < kWidgets / kGrids; ++index) {
            // The four kinds take turns, so the 100 widgets of a grid are 25 of each.
            const auto kind = Resources::Load<GameObject>(fmt::format("UI/Kit/{}", kinds[index % std::size(kinds)]));
            const Handle<Label> label = Instantiate(kind, rect)->GetComponentInChildren<Label>();
            if (label) label->SetText(fmt::format("鱼{}", index));
        }
    }
    return canvas;
}

}  // namespace

BENCH("screen") {
    const Handle<Canvas> canvas = BuildScreen();
    const auto frame = [&] {
        RunFrame();
        // A new list for each frame, so that submissions do not pile up from one call to the next.
        DrawList list({});
        canvas->Submit(list);
    };
    frame();

    // The counter is a running total, so the difference is taken over all the timed frames
    // together, not per frame.
    const int rebuilds = Layout::RebuildCount();
    bench.Report("500 widgets, still", tool::SecondsPerCall(frame) * 1e3, "ms");
    bench.Report("layout rebuilds while still", Layout::RebuildCount() - rebuilds, "");

    const Handle<Label> counter = canvas->GetComponentInChildren<Label>();
    int count = 0;
    const auto changingFrame = [&] {
        // The number goes up on each call, so the label never gets the text that it already has.
        counter->SetText(std::to_string(++count));
        frame();
    };
    bench.Report("500 widgets, one text changing", tool::SecondsPerCall(changingFrame, 20) * 1e3, "ms");

    Display::Open({.title = "", .offscreen = true});
    bench.Report("drawing at 1280 x 720", tool::SecondsPerCall(Display::Draw, 5, 3) * 1e3, "ms");
    bench.Report("draw calls", Display::Stats().drawCalls, "");
    Display::Close();
}
