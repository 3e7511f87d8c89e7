/*
 * Looks up a displayed text's entry in two lists made from the localized texts, which the first
 * lookup after a language change rebuilds.
 */
#include "ui/hud/MessageIcons.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"

REGISTER_AS(MessageIcons::Entry, "MessageIcons.Entry") {
    FIELD(key);
    FIELD(icon);
    FIELD(rank);
}

REGISTER(MessageIcons) { FIELD(m_entries); }

const MessageIcons::Entry* MessageIcons::Find(std::string_view text) {
    if (m_learntForLanguage != Localization::instance()->TimesLanguageHasChangedCount()) Learn();
    for (const auto& [known, entry] : m_byText) {
        if (known == text) return entry;
    }
    // Whole texts were tried first, so an exact match beats a prefix; among prefixes the earlier
    // entry wins.
    for (const auto& [start, entry] : m_byStart) {
        if (text.starts_with(start)) return entry;
    }
    return nullptr;
}

void MessageIcons::Learn() {
    Localization& texts = *Localization::instance();
    m_learntForLanguage = texts.TimesLanguageHasChangedCount();
    m_byText.clear();
    m_byStart.clear();
    // Both lists point into m_entries, so it must not be resized while they are in use.
    for (const Entry& entry : m_entries) {
        const std::string text = texts.Get(entry.key);
        const size_t blank = text.find('{');
        if (blank == std::string::npos) {
            m_byText.emplace_back(text, &entry);
        } else if (blank > 0) {
            // A text that begins with its placeholder goes into neither list, since an empty
            // prefix would match everything.
            m_byStart.emplace_back(text.substr(0, blank), &entry);
        }
    }
}
