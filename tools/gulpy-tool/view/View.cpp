/*
 * Implements the view command: it reads the options, plans a list of shots and pastes their
 * pictures into one sheet. PlanShots combines every name with every place and phase, and the
 * number of shots then sets the grid and the tile size. The display is opened once at tile size,
 * and each shot gets a Studio of its own that is gone before the next begins. A shot that throws
 * is reported and leaves its tile unpainted, while the rest go on.
 */
#include <CLI/CLI.hpp>

#include "../Tool.h"
#include "Studio.h"
#include "Subjects.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "standins/device/Device.h"

using namespace engine;

namespace {

constexpr Vector2Int kSingleSize{1280, 720};
constexpr int kSheetWidth = 1920;
constexpr int kFrameRate = 60;

struct Request {
    std::vector<std::string> names;
    std::string out = "view.png";
    std::pair<int, int> size{0, 0};
    int columns = 0;
    int poses = 0;
    std::vector<std::pair<float, float>> places;
    std::optional<float> phase;
    bool aliased = false;
    tool::ViewOptions view;
};

void Describe(CLI::App& options, Request& request) {
    tool::ViewOptions& view = request.view;
    // Applies to options added after it, so it has to come first for the help to show the fields'
    // initial values as defaults.
    options.option_defaults()->always_capture_default();
    options.add_option("NAME", request.names, "Templates, models, scenes, .yaml files, or folders (ending in /)")
        ->required();
    options.add_option("--out", request.out, "The PNG file to write");
    options.add_option("--size", request.size, "Of each picture, as WxH")->delimiter('x');
    options.add_option("--columns", request.columns, "Of the contact sheet");
    options.add_option("--clip", view.clip, "The clip to pose; otherwise the default one");
    options.add_option("--poses", request.poses, "Pictures of each subject, spread over the clip");
    options.add_option("--phase", request.phase, "One pose, from 0 to 1 of the clip");
    options.add_option("--time", view.seconds, "Seconds to run before each picture");
    // Each --at takes a single X,Y pair; without the limit it would also try to swallow the names
    // that follow it.
    options.add_option("--at", request.places, "Look at X,Y as the game's camera does; may be repeated")
        ->delimiter(',')
        ->allow_extra_args(false);
    options.add_option("--distance", view.distance, "From the play plane, with --at");
    options.add_option("--yaw", view.yaw, "Degrees round the subject");
    options.add_option("--pitch", view.pitch, "Degrees above the subject");
    options.add_option("--zoom", view.zoom, "Above 1 goes closer");
    options.add_option("--fov", view.fieldOfView, "The field of view in degrees");
    options.add_option("--background", view.background, "A colour");
    options.add_flag("--sea", view.sea, "Put the sea round a subject that has none");
    options.add_flag("--scripts", view.scripts, "Keep the game's components, as screens always do");
    options.add_flag("--aliased", request.aliased, "Draw edges as a software driver does in the game");
}

std::vector<std::optional<float>> Phases(const Request& request) {
    // Without --poses there is one entry: the given phase, the middle of the clip if only --clip
    // was given, or an empty value that leaves the subject unposed. With --poses, --phase is
    // ignored.
    if (request.poses <= 0) return {request.phase || request.view.clip.empty() ? request.phase : 0.5f};
    std::vector<std::optional<float>> phases;
    // The end of the clip is left out, as in a loop it would repeat the start: 4 poses give 0,
    // 0.25, 0.5 and 0.75.
    for (int pose = 0; pose < request.poses; ++pose) phases.emplace_back(static_cast<float>(pose) / request.poses);
    return phases;
}

std::vector<tool::Shot> PlanShots(const Request& request) {
    std::vector<std::optional<Vector2>> places;
    for (const auto& [x, y] : request.places) places.emplace_back(Vector2(x, y));
    // One empty place keeps the loop below running once for each name and phase, and makes the
    // camera frame the subject.
    if (places.empty()) places.emplace_back();
    std::vector<tool::Shot> shots;
    for (const std::string& name : tool::ExpandFolders(request.names)) {
        for (const auto& place : places) {
            // Phases vary fastest, so the poses of a subject lie side by side; with as many
            // columns as poses, each row holds one subject at one place.
            for (const auto& phase : Phases(request)) shots.push_back({name, place, phase});
        }
    }
    return shots;
}

// An explicit size wins, and a lone picture gets the full single size. Otherwise the sheet's width
// is shared out in the same proportions: 3 columns give 640 by 360. A single column counts as two,
// giving 960 by 540.
Vector2Int TileSize(const Request& request, int columns, int count) {
    if (request.size.first > 0) return {request.size.first, request.size.second};
    if (count == 1) return kSingleSize;
    const int width = kSheetWidth / std::max(columns, 2);
    return {width, width * kSingleSize.y / kSingleSize.x};
}

}  // namespace

TOOL_COMMAND("view", "NAME... --out FILE.png: draw models, templates, screens or places as a contact sheet") {
    Request request;
    CLI::App options("Draw models, templates, screens or places as a contact sheet", "gulpy-tool view");
    Describe(options, request);
    // Returns from the command on a parse error or a request for help, before any display is
    // opened.
    CLI11_PARSE(options, argc, argv);

    const std::vector<tool::Shot> shots = PlanShots(request);
    const int count = static_cast<int>(shots.size());
    // Makes the grid roughly square: 7 shots give 3 columns and 3 rows. The count is at least 1,
    // because NAME is required and every name yields a shot, so the division for the rows is
    // sound.
    const int columns = request.columns > 0 ? request.columns : CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const Vector2Int tile = TileSize(request, columns, count);
    // Set before the first Studio, which reads these options by reference.
    request.view.captions = count > 1;

    Clock::UseVirtual();
    Application::SetTargetFrameRate(kFrameRate);
    standins::InstallDevice(standins::DeviceKind::Pc, /*seed=*/1);  // buttons ask it about the player's hardware
    Display::Open({.width = tile.x, .height = tile.y, .offscreen = true, .alwaysAntialias = !request.aliased});
    // The frames a subject runs before its picture need not be drawn; only the capture matters.
    Display::SetDrawsEveryFrame(false);

    Bitmap sheet(columns * tile.x, rows * tile.y);
    int status = EXIT_SUCCESS;
    for (int index = 0; index < count; ++index) {
        try {
            tool::Studio studio(request.view, shots[index]);
            // Rows are turned over so that the first shot lands in the row with the highest y.
            // With 3 columns and 3 rows, shot 4 goes to column 1 and y = 1 tile.
            sheet.Paste(studio.TakePicture(), index % columns * tile.x, (rows - 1 - index / columns) * tile.y);
            // The first number counts whole meshes, seen or not; the others come from the
            // display's own statistics.
            fmt::print("{}: {} triangles; {} drawn in {} calls\n", shots[index].name, studio.TriangleCount(),
                       Display::Stats().triangles, Display::Stats().drawCalls);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", shots[index].name, error.what());
            // The sheet is still saved with the pictures that worked, but the exit status tells a
            // calling script that one failed.
            status = EXIT_FAILURE;
        }
    }
    sheet.SavePng(request.out);
    Shutdown();
    return status;
}
