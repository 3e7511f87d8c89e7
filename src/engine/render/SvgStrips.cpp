#include "engine/render/SvgStrips.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

constexpr int kFewestRowsInAStrip = 64;
constexpr int kRowsInAStrip = 32;              // when there are more than enough rows for every painter
constexpr double kMostScaleDifference = 1e-4;  // between across and down, as a share

/// The root element's opening tag, with the attributes that place the drawing.
struct RootElement {
    size_t begin = 0;
    size_t end = 0;  // just past '>'
    double width = 0;
    double height = 0;
    double box[4] = {};

    static std::optional<RootElement> Find(std::string_view svg) {
        RootElement root;
        root.begin = svg.find("<svg");
        if (root.begin == std::string_view::npos) return std::nullopt;
        root.end = svg.find('>', root.begin);
        if (root.end == std::string_view::npos) return std::nullopt;
        ++root.end;
        const std::string_view tag = svg.substr(root.begin, root.end - root.begin);
        if (tag.find("preserveAspectRatio") != std::string_view::npos) return std::nullopt;
        const auto width = Numbers(tag, " width");
        const auto height = Numbers(tag, " height");
        const auto box = Numbers(tag, " viewBox");
        if (width.size() != 1 || height.size() != 1 || box.size() != 4) return std::nullopt;
        root.width = width[0];
        root.height = height[0];
        std::copy(box.begin(), box.end(), root.box);
        if (root.width <= 0 || root.height <= 0 || root.box[2] <= 0 || root.box[3] <= 0) return std::nullopt;
        const double across = root.width / root.box[2];
        const double down = root.height / root.box[3];
        if (std::abs(across - down) > kMostScaleDifference * across) return std::nullopt;
        return root;
    }

    /// The numbers of an attribute given in plain numbers, or none.
    static std::vector<double> Numbers(std::string_view tag, std::string_view name) {
        const std::string opening = std::string(name) + "=\"";
        const size_t found = tag.find(opening);
        if (found == std::string_view::npos) return {};
        const size_t start = found + opening.size();
        std::istringstream text(std::string(tag.substr(start, tag.find('"', start) - start)));
        std::vector<double> numbers;
        for (double number = 0; text >> number;) numbers.push_back(number);
        return text.eof() ? numbers : std::vector<double>();
    }

    /// The drawing with a root that shows only rows `first` to `first + rows` of the whole.
    std::string Strip(std::string_view svg, int first, int rows) const {
        const double unitsPerRow = box[3] / height;
        std::string tag(svg.substr(begin, end - begin));
        Replace(tag, " height", fmt::format("{}", rows));
        Replace(tag, " viewBox",
                fmt::format("{} {} {} {}", box[0], box[1] + first * unitsPerRow, box[2], rows * unitsPerRow));
        return std::string(svg.substr(0, begin)) + tag + std::string(svg.substr(end));
    }

    static void Replace(std::string& tag, std::string_view name, const std::string& value) {
        const size_t start = tag.find(std::string(name) + "=\"") + name.size() + 2;
        tag.replace(start, tag.find('"', start) - start, value);
    }
};

}  // namespace

std::optional<Bitmap> PaintSvgInStrips(std::string_view svg) {
    const std::optional<RootElement> root = RootElement::Find(svg);
    if (!root || root->width != std::floor(root->width) || root->height != std::floor(root->height))
        return std::nullopt;
    const int height = static_cast<int>(root->height);
    const int painters = std::min<int>(Workers::Count(), height / kFewestRowsInAStrip);
    if (painters < 2) return std::nullopt;
    // Each strip is held twice over while it is painted. With many more strips than painters, only a few are alive at
    // once beside the whole picture, rather than all of them.
    const int strips = std::max(painters, height / kRowsInAStrip);

    Bitmap whole(static_cast<int>(root->width), height);
    const auto firstRow = [&](size_t strip) { return static_cast<int>(strip * height / strips); };
    Workers::ForEach(strips, [&](size_t strip) {
        const int first = firstRow(strip);
        const int rows = firstRow(strip + 1) - first;
        const std::string text = root->Strip(svg, first, rows);
        const Bitmap part = Bitmap::Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        if (part.width != whole.width || part.height != rows) throw FormatError("A strip of a drawing came out wrong");
        // Bitmaps run bottom up, so the drawing's top rows are the whole's last.
        whole.Paste(part, 0, height - first - rows);
    });
    return whole;
}

}  // namespace engine
