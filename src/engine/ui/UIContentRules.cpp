/*
 * Checks that texts can be shown, with a glyph for each visible character and a sprite for each
 * inline name. CheckGlyphs pairs labels with their own font and text files with the default one,
 * and CheckText reports what is lacking.
 */
#include <fmt/core.h>

#include <set>

#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

constexpr char32_t kByteOrderMark = 0xfeff;

void CheckText(ContentCheck& check, std::string_view text, const Font& font, const std::string& where) {
    const RichText parsed = RichText::Parse(text);
    std::set<char32_t> reported;
    for (const StyledCharacter& character : parsed.characters) {
        const char32_t code = character.code;
        // Spaces, control characters and byte order marks need no glyph; sprites are looked up by
        // name below.
        if (code <= U' ' || code == kByteOrderMark || character.sprite != TextStyle::kNone) continue;
        const bool damaged = code == Text::kReplacementCharacter;
        // Damage is tested before the font, which may have a glyph for the replacement character.
        // The insert comes last, so a faulty code is reported once for each text.
        if ((!damaged && font.Has(code)) || !reported.insert(code).second) continue;
        check.Problem(damaged
                          ? where + ": invalid UTF-8"
                          : fmt::format("{}: the font has no glyph for U+{:04X}", where, static_cast<uint32_t>(code)));
    }
    for (const InlineSprite& sprite : parsed.sprites) {
        // A name with a brace is taken as completed at run time, so it cannot be looked up yet.
        const bool filledInLater = sprite.name.find('{') != std::string::npos;
        if (!filledInLater && !Resources::Load<Sprite>(sprite.Path())) check.Missing("sprite", sprite.Path(), where);
    }
}

/// Covers the labels of every template and scene, and the text files from which the game fills labels.
void CheckGlyphs(ContentCheck& check) {
    for (const ContentCheck::Tree& tree : check.Trees()) {
        for (const Handle<Label>& label : tree.root->GetComponentsInChildren<Label>(Inactive::Include)) {
            CheckText(check, label->GetText(), *label->GetFont(), tree.file + " (" + label->Name() + ")");
        }
    }
    for (const char* extension : {".txt", ".csv", ".json", ".xml"}) {
        for (const std::string& path : Content::List("resources", extension)) {
            CheckText(check, Content::ReadFile(path), *Font::Default(), path);
        }
    }
}

}  // namespace

CONTENT_RULE(CheckGlyphs);

}  // namespace engine
