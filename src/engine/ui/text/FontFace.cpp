/*
 * Opens font files with FreeType and renders their glyphs as distance fields. Open gives out one
 * lasting FontFace for each file. Render and RenderAll go through Kept, which looks in the work
 * cache before it has a glyph rendered by RenderWith. Render uses the main face, which just one
 * thread may use at a time; RenderAll does the same for a few glyphs, and for more it spreads the
 * work over workers, which borrow faces from Copies.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Workers.h"
#include "engine/platform/WorkCache.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
constexpr size_t kFewestForWorkers = 4;  // glyphs: fewer are rendered at once, on the calling thread

/// A library of its own for each face, since faces of one library may not be used on two threads at once.
FT_Library NewLibrary() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw IoError("FreeType could not be started");
    return opened;
}

FT_Face Sized(FT_Face face) {
    // FreeType takes a width of 0 to be the same as the height, so an em is kEmPixels both ways.
    FT_Set_Pixel_Sizes(face, 0, FontFace::kEmPixels);
    return face;
}

FT_Face OpenFace(const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(NewLibrary(), path.c_str(), 0, &face) != 0) throw IoError("Cannot read the font " + path);
    return Sized(face);
}

/// Reads the bytes that `original` was opened from, which are not copied: each mapping of a file counts again in the
/// memory that the process holds.
FT_Face CopyFace(FT_Face original) {
    FT_Face face = nullptr;
    const FT_Stream stream = original->stream;
    // FreeType sets the base of a stream just when the file's bytes lie in memory; a stream read
    // from disk in pieces has none to share. The original must stay open as long as its copies,
    // which read its bytes.
    if (!stream->base || FT_New_Memory_Face(NewLibrary(), stream->base, static_cast<FT_Long>(stream->size), 0, &face)) {
        throw IoError("Cannot read the font again");
    }
    return Sized(face);
}

FontFace::DistanceField RenderWith(FT_Face face, uint32_t index) {
    // Going by way of an antialiased picture is quicker than from the outline, and copes with strokes that overlap.
    const FT_GlyphSlot slot = face->glyph;
    // Without hinting the outline keeps its true shape instead of being fitted to the pixel grid,
    // and without embedded bitmaps it is the outline that gets rendered.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& rendered = slot->bitmap;
    // A glyph without ink, such as a space, ends here with an empty field; its width in the text
    // comes from Advance.
    if (rendered.width == 0 || rendered.rows == 0 || rendered.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    const int width = static_cast<int>(rendered.width);
    const int height = static_cast<int>(rendered.rows);
    Bitmap coverage(width, height, PixelFormat::Gray);
    auto out = coverage.bytes.begin();
    // FreeType's first row is the top one, while the picture starts with the bottom one. Rows are
    // copied one by one because the pitch may be larger than the width.
    for (int row = height - 1; row >= 0; --row) {
        out = std::copy_n(rendered.buffer + static_cast<ptrdiff_t>(row) * rendered.pitch, width, out);
    }
    Bitmap field = DistanceFieldOf(coverage, FontFace::kSpreadPixels);
    constexpr float kPixel = 1.0f / FontFace::kEmPixels;
    // bitmap_top counts from the baseline up to the top of the picture. With a top of 30, a height
    // of 40 and a spread of, say, 8, the lower edge is at 30 - 40 - 8 = -18 pixels, below the
    // baseline.
    const Vector2 corner(slot->bitmap_left - FontFace::kSpreadPixels,
                         slot->bitmap_top - height - FontFace::kSpreadPixels);
    return {std::move(field), Rect(corner * kPixel, Vector2(field.width, field.height) * kPixel)};
}

/// The path, size and time of the font file, so that a font that changes no longer finds the glyphs of the old one.
std::string IdentityOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const auto time = std::filesystem::last_write_time(path, error).time_since_epoch().count();
    // An empty identity leaves the key in Kept empty, so no glyph of this face is stored.
    return error ? std::string() : path + "\n" + std::to_string(size) + "\n" + std::to_string(time);
}

// ReadField takes the same values in the same order, so the two must change together.
Bytes WriteField(const FontFace::DistanceField& field) {
    WorkCache::Writer writer;
    writer.Put(field.picture.width);
    writer.Put(field.picture.height);
    writer.Put(field.box);
    writer.PutAll(field.picture.bytes);
    return Bytes(writer.Written());
}

std::optional<FontFace::DistanceField> ReadField(BytesView bytes) {
    WorkCache::Reader reader(bytes);
    const auto width = reader.Take<int>(), height = reader.Take<int>();
    const auto box = reader.Take<Rect>();
    auto alpha = reader.TakeAll<uint8_t>();
    // An entry that is cut short, or whose pixels do not match its size, counts as not found, and
    // Kept renders the glyph anew.
    if (!reader.IsWhole() || width < 0 || height < 0 || alpha.size() != static_cast<size_t>(width) * height) {
        return std::nullopt;
    }
    // This is a glyph without ink, which is a proper result and not a miss.
    if (alpha.empty()) return FontFace::DistanceField{};
    FontFace::DistanceField field{.box = box};
    field.picture.width = width;
    field.picture.height = height;
    field.picture.format = PixelFormat::Gray;
    field.picture.bytes = std::move(alpha);
    return field;
}

}  // namespace

// Gives the stored field if there is one that can be read, and otherwise renders and stores it.
// The callback runs just on a miss, so RenderAll borrows no face for a glyph that was found.
template <class Rendering>
FontFace::DistanceField FontFace::Kept(uint32_t index, const Rendering& render) const {
    std::string key;
    if (WorkCache::IsOn() && !m_identity.empty()) {
        WorkCache::Writer input;
        input.Put(index);
        key = WorkCache::Key("glyph", m_identity + std::string(input.Written()));
    }
    if (const std::optional<Bytes> kept = WorkCache::Find(key)) {
        if (std::optional<DistanceField> field = ReadField(*kept)) return std::move(*field);
    }
    DistanceField field = render();
    if (!key.empty()) WorkCache::Keep(key, WriteField(field));
    return field;
}

/// Faces of the same file that no thread is using, kept for the next time; never closed.
class FontFace::Copies {
public:
    explicit Copies(FT_Face original) : m_original(original) {}

    FT_Face Take() {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_idle.empty()) {
                FT_Face face = m_idle.back();
                m_idle.pop_back();
                return face;
            }
        }
        // The copy is opened after the lock is released, so that other threads can take and give
        // faces meanwhile.
        return CopyFace(m_original);
    }

    void Give(FT_Face face) {
        const std::scoped_lock lock(m_mutex);
        m_idle.push_back(face);
    }

private:
    FT_Face m_original;
    std::mutex m_mutex;
    std::vector<FT_Face> m_idle;
};

// The copies are made from m_face, so m_face must be declared before m_copies: members are
// initialised in the order of their declaration.
FontFace::FontFace(const std::string& path)
    : m_face(OpenFace(path)), m_path(path), m_identity(IdentityOf(path)), m_copies(std::make_unique<Copies>(m_face)) {}

FontFace::FontFace(FontFace&&) noexcept = default;
// Defined here because destroying the unique_ptr needs Copies to be a complete type.
FontFace::~FontFace() = default;

const FontFace& FontFace::Open(const std::string& file) {
    // The map is not destroyed at exit, so faces outlast other static objects. A std::map does not
    // move its elements as it grows, so the references given out, and the pointers that Font
    // holds, stay valid.
    static auto& faces = *new std::map<std::string, FontFace>;
    if (const auto found = faces.find(file); found != faces.end()) return found->second;
    // The FontFace is moved into the map from a temporary. That works because its destructor
    // closes no FreeType face, which the moved one goes on using.
    return faces.emplace(file, FontFace(kFontFolder + file)).first->second;
}

uint32_t FontFace::IndexOf(char32_t character) const { return FT_Get_Char_Index(m_face, character); }

float FontFace::Advance(uint32_t index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances come in font units: 600 in a font of 1000 units to the em gives 0.6.
    return static_cast<float>(advance) / m_face->units_per_EM;
}

FontFace::DistanceField FontFace::Render(uint32_t index) const {
    return Kept(index, [&] { return RenderWith(m_face, index); });
}

std::vector<FontFace::DistanceField> FontFace::RenderAll(std::span<const uint32_t> indices) const {
    // It has its full size from the start, so that each task writes to an element of its own and
    // nothing moves meanwhile.
    std::vector<DistanceField> fields(indices.size());
    if (indices.size() < kFewestForWorkers) {
        for (size_t i = 0; i < indices.size(); ++i) fields[i] = Render(indices[i]);
        return fields;
    }
    Workers::ForEach(indices.size(), [&](size_t i) {
        fields[i] = Kept(indices[i], [&] {
            // Each load overwrites the face's one glyph slot, so a task needs a face to itself
            // until its field is made.
            FT_Face face = m_copies->Take();
            DistanceField field = RenderWith(face, indices[i]);
            m_copies->Give(face);
            return field;
        });
    });
    return fields;
}

}  // namespace engine
