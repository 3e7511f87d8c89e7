/*
 * Finds the glyph of a character by asking the faces of its files in order, and remembers each
 * answer. OnFieldsRead opens those faces, so it has to run before a lookup can find anything.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

REGISTER(Font) { FIELD_AS(m_files, "files"); }

Ref<Font> Font::Default() {
    static const Ref<Font> font = Resources::Load<Font>("Fonts/Default");
    return font;
}

Glyph Font::GlyphFor(char32_t character) const {
    for (const char32_t candidate : {character, Text::kReplacementCharacter, U'?'}) {
        if (const std::optional<Glyph> glyph = Find(candidate)) return *glyph;
    }
    // Even the question mark is missing here, so the glyph has a null face.
    return {};
}

void Font::OnFieldsRead() {
    if (m_files.empty()) throw ArgumentError("a font needs at least one file");
    m_faces.clear();
    // Remembered glyphs belong to the former faces and must go with them.
    m_glyphs.clear();
    for (const std::string& file : m_files) m_faces.push_back(&FontFace::Open(file));
}

std::optional<Glyph> Font::Find(char32_t character) const {
    // The entry goes in empty before the search, so a character that no face has is remembered as
    // a miss.
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (!isNew) return entry->second;
    for (const FontFace* face : m_faces) {
        // FreeType gives index 0 for a character that the face lacks.
        if (const uint32_t index = face->IndexOf(character))
            return entry->second = Glyph{face, index, face->Advance(index)};
    }
    return std::nullopt;
}

}  // namespace engine
