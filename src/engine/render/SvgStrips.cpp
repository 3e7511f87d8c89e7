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

namespace {

/// How a drawing is cut into strips of rows, one for a painter at a time.
struct Strips {
    RootElement root;
    int height = 0;
    int count = 0;
    int painters = 0;

    static std::optional<Strips> Of(std::string_view svg) {
        const std::optional<RootElement> root = RootElement::Find(svg);
        if (!root || root->width != std::floor(root->width) || root->height != std::floor(root->height))
            return std::nullopt;
        const int height = static_cast<int>(root->height);
        const int painters = std::min<int>(Workers::Count(), height / kFewestRowsInAStrip);
        if (painters < 2) return std::nullopt;
        // Each strip is held twice over while it is painted. With many more strips than painters, only a few are alive
        // at once, rather than all of them.
        return Strips{*root, height, std::max(painters, height / kRowsInAStrip), painters};
    }

    int Width() const { return static_cast<int>(root.width); }
    int FirstRow(size_t strip) const { return static_cast<int>(strip * height / count); }

    Bitmap Paint(std::string_view svg, size_t strip) const {
        const int first = FirstRow(strip);
        const int rows = FirstRow(strip + 1) - first;
        const std::string text = root.Strip(svg, first, rows);
        Bitmap part = Bitmap::Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        if (part.width != Width() || part.height != rows) throw FormatError("A strip of a drawing came out wrong");
        return part;
    }
};

}  // namespace

std::optional<Bitmap> PaintSvgInStrips(std::string_view svg) {
    const std::optional<Strips> strips = Strips::Of(svg);
    if (!strips) return std::nullopt;
    Bitmap whole(strips->Width(), strips->height);
    Workers::ForEach(strips->count, [&](size_t strip) {
        // Bitmaps run bottom up, so the drawing's top rows are the whole's last.
        whole.Paste(strips->Paint(svg, strip), 0, strips->height - strips->FirstRow(strip + 1));
    });
    return whole;
}

// The drawing's last strips are the picture's first rows: they are painted from the last back, as many at once as
// there are painters, and packed as they come.
std::optional<std::string> PaintSvgPackedInStrips(std::string_view svg, Vector2Int size) {
    const std::optional<Strips> strips = Strips::Of(svg);
    if (!strips) return std::nullopt;
    if (Vector2Int(strips->Width(), strips->height) != size) throw FormatError("A picture is not of its stated size");
    PackedRows packed(strips->Width(), strips->height);
    for (int end = strips->count; end > 0; end -= strips->painters) {
        const int begin = std::max(0, end - strips->painters);
        std::vector<Bitmap> parts(static_cast<size_t>(end - begin));
        Workers::ForEach(parts.size(), [&](size_t at) { parts[at] = strips->Paint(svg, begin + at); });
        for (size_t at = parts.size(); at-- > 0;) packed.Add(parts[at]);
    }
    return packed.Take();
}

}  // namespace engine
