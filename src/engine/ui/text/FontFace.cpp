#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include <map>

#include "engine/core/Errors.h"

namespace engine {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw IoError("FreeType could not be started");
        const FT_Int spread = FontFace::kSpreadPixels;
        FT_Property_Set(opened, "bsdf", "spread", &spread);
        return opened;
    }();
    return library;
}

}  // namespace

const FontFace& FontFace::Open(const std::string& file) {
    static auto& faces = *new std::map<std::string, FontFace>;
    if (const auto found = faces.find(file); found != faces.end()) return found->second;

    const std::string path = kFontFolder + file;
    FontFace face;
    if (FT_New_Face(Library(), path.c_str(), 0, &face.m_face) != 0) throw IoError("Cannot read the font " + path);
    FT_Set_Pixel_Sizes(face.m_face, 0, kEmPixels);
    return faces[file] = face;
}

uint32_t FontFace::IndexOf(char32_t character) const { return FT_Get_Char_Index(m_face, character); }

float FontFace::Advance(uint32_t index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / m_face->units_per_EM;
}

FontFace::DistanceField FontFace::Render(uint32_t index) const {
    // Going by way of a bitmap is quicker than from the outline, and copes with strokes that overlap.
    const FT_GlyphSlot slot = m_face->glyph;
    if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    Bitmap picture(width, height);
    auto out = picture.bytes.begin();
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            out = std::fill_n(out, 3, UINT8_MAX);
            *out++ = slot->bitmap.buffer[row * slot->bitmap.pitch + column];
        }
    }
    constexpr float kPixel = 1.0f / kEmPixels;
    const Vector2 corner(slot->bitmap_left, slot->bitmap_top - height);
    return {std::move(picture), Rect(corner * kPixel, Vector2(width, height) * kPixel)};
}

}  // namespace engine
