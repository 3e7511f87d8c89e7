#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class FontFace;

/// One character of one face. Lengths are in ems, as everywhere in a font.
struct Glyph {
    const FontFace* face = nullptr;
    uint32_t index = 0;
    float advance = 0;
};

/// A list of font files: each character comes from the first that has it. In content:
/// `{type: Font, files: [comfortaa/Comfortaa-Bold.ttf]}`, with paths below the system's TrueType folder.
class Font : public Asset {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent =
        0.96f;  // from the top of a line to its baseline: centres Chinese and figures alike

    /// "Fonts/Default": rounded Latin letters and figures, and Chinese.
    static Ref<Font> Default();

    bool Has(char32_t character) const { return Find(character).has_value(); }
    /// A replacement mark for a character that no file has.
    Glyph GlyphFor(char32_t character) const;

    void OnFieldsRead() override;

private:
    std::optional<Glyph> Find(char32_t character) const;

    std::vector<std::string> m_files;
    std::vector<const FontFace*> m_faces;
    mutable std::unordered_map<char32_t, std::optional<Glyph>> m_glyphs;

    REGISTERED(Font, Asset);
};

}  // namespace engine
