#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}

/// The icon shown beside each text of the run's screen messages, so that they can be understood without reading, and
/// how urgent each is. Texts are matched as the player sees them, whoever shows them; a text with a "{0}" in it
/// matches by what comes before that.
class MessageIcons : public Asset {
public:
    struct Entry {
        std::string key;  // of the text
        Ref<Sprite> icon;
        int rank = 0;  // 0 for news, 1 for a warning, 2 for the end of the shark; a text takes the place of a lower one

        REGISTERED_STRUCT(Entry);
    };

    /// Nothing for a text that none of the entries shows.
    const Entry* Find(std::string_view text);

    std::vector<Entry> m_entries;

private:
    void Learn();

    std::vector<std::pair<std::string, const Entry*>> m_byText;
    std::vector<std::pair<std::string, const Entry*>> m_byStart;  // of the texts that are filled in
    int m_learntForLanguage = -1;

    REGISTERED(MessageIcons, Asset);
};
