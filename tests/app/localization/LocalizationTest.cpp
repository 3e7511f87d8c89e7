/*
 * Checks how lines of a language file are read, looked up and filled into other texts, and that
 * each request for a language ends in Simplified Chinese. The first test provides its own file
 * before it asks for the shared instance, because the lookups that follow depend on those lines.
 */
#include "app/localization/Localization.h"

#include "engine/platform/Preferences.h"
#include "engine/resources/Content.h"
#include "foundation/text/CachedLocalization.h"
#include "support/Testing.h"

namespace {

TEST(Localization, ReadsLinesAndSkipsDamagedOnes) {
    // Line endings of both kinds, a leading tab and surplus equals signs must all be read:
    // T_B==x=y gives "x=y". Of the two T_HOT lines the later one wins.
    Content::Provide("resources/Simplified Chinese.txt",
                     "# T_NOTE = no\r\n\tT_A = one\\ntwo \r\nT_B==x=y\n=T_C=c\nno separator\nT_BAD=\xff\n"
                     "T_HOT=old\nT_HOT=[ff0000]{0}[-] [zzzzzz][12345]");
    ExpectError("damaged line of the language file: no separator");
    ExpectError("damaged line of the language file: T_BAD");
    const auto texts = Localization::instance();
    for (const auto& [key, text] :
         {std::pair{"T_A", "one\ntwo"}, {"T_B", "x=y"}, {"T_C", "c"}, {"T_BAD", "T_BAD"}, {"", ""}}) {
        EXPECT_EQ(texts->Get(key), text);
    }
    // [zzzzzz] has no hex digits and [12345] is one digit short, so both remain plain text.
    EXPECT_EQ(texts->Get("T_HOT", 5), "<color=#ff0000>5</color> [zzzzzz][12345]");

    // A placeholder needs its closing }#, and a second # in front spoils it. Text that does not
    // qualify comes back unchanged.
    for (const auto& [text, filled] : {std::pair{"Eat #{T_C}# now#{T_B}#", "Eat c nowx=y"},
                                       {"#{T C}# #{T_C}#", "#{T C}# c"},
                                       {"##{T_C}#", "##{T_C}#"},
                                       {"#{T_C}", "#{T_C}"},
                                       {"#", "#"}}) {
        EXPECT_EQ(texts->PopulateTidsInsideText(text), filled);
    }
    EXPECT_EQ(Localization::RemoveColorTags("a[00ff00]b[-]<color=#123456>c"), "ab[-]c");
}

TEST(Localization, AlwaysLoadsChineseAndTellsItsListeners) {
    // Static, because the listener captures nothing and is not removed when the test ends.
    static int changes = 0;
    const auto texts = Localization::instance();
    texts->LocalizationChanged += [](Localization&) { ++changes; };
    EXPECT_TRUE(texts->SetLanguageAsync("English").IsFinished());
    texts->SetCurrentLanguage("Korean");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texts->TimesLanguageHasChangedCount(), 1);
    EXPECT_EQ(Preferences::GetString("Language"), "Simplified Chinese");
    EXPECT_EQ(texts->Get("LANGUAGE_NAME"), "简体中文");
}

}  // namespace

TEST(CachedLocalization, HasItsTextBeforeAnyLanguageChange) {
    EXPECT_EQ(Tarvo::CachedLocalization("STRING_PAUSED").Get(), "已暂停");
}
