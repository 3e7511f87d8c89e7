/*
 * Looks texts up by id in a dictionary that is filled from the language asset the first time a
 * text or the language's name is asked for. SetCurrentLanguage finds the asset, Load parses it
 * through KeyValueLines, and listeners then hear of the change. Each text that Get returns has its
 * bracketed colours turned into rich-text tags on the way out. The foundation's own texts are
 * answered by the same single instance, through the source registered during static
 * initialisation.
 */
#include "app/localization/Localization.h"

#include <algorithm>
#include <cctype>

#include "app/localization/KeyValueLines.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "foundation/text/TextSource.h"

namespace {

constexpr const char* kLanguagePreference = "Language";
constexpr size_t kColorDigits = 6;
constexpr size_t kNotFound = std::string::npos;

/// The foundation's texts, such as the units of a countdown, come from here too.
[[maybe_unused]] const bool kAnswersTheFoundation =
    (Tarvo::SetTextSource({
         .text = [](std::string_view key) { return Localization::instance()->Get(key); },
         .timesLanguageHasChanged = [] { return Localization::instance()->TimesLanguageHasChangedCount(); },
     }),
     true);

/// Replaces each "[rrggbb]" with what `replacement` makes of its digits.
std::string ReplaceBracketTags(std::string text, std::string (*replacement)(const std::string& digits)) {
    for (size_t open = text.find('['); open != kNotFound; open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == kNotFound) break;
        // Goes on from the next "[" and not from after the "]", so that a stray bracket hides no
        // tag: in "[[ff0000]" the first "[" is 8 away from the "]", but the second is the 7 that
        // six digits need.
        if (close != open + kColorDigits + 1) continue;
        const std::string digits = text.substr(open + 1, kColorDigits);
        if (std::ranges::all_of(digits, [](unsigned char digit) { return std::isxdigit(digit); })) {
            // Text::Replace changes each copy of this tag in one go. The digits were copied out
            // beforehand because the text is assigned anew here.
            text = Text::Replace(text, "[" + digits + "]", replacement(digits));
        }
        open = close;
    }
    return text;
}

/// Moves `position` over an embedded id; true when it then stands at the closing "}#".
bool SkipEmbeddedId(std::string_view text, size_t& position) {
    // Both closing characters must fit, hence the + 1. The range from '0' to 'z' takes in digits,
    // letters and "_", but not a space, "-" or "#". On failure the position stays where the scan
    // stopped, and the caller searches on from there.
    while (position + 1 < text.size()) {
        const char character = text[position];
        if (character == '}') {
            if (text[position + 1] == '#') return true;
            position += 2;
        } else if (character >= '0' && character <= 'z') {
            ++position;
        } else {
            break;
        }
    }
    return false;
}

}  // namespace

Ref<Localization> Localization::instance() {
    static const Ref<Localization> localization = New<Localization>();
    return localization;
}

std::string Localization::Get(std::string_view key) {
    // An empty dictionary stands for "not loaded", so after a failed load the next call tries
    // again. An id without a text goes through the colour replacement as well.
    if (mDictionary.empty()) SetCurrentLanguage(kLanguage);
    const auto found = mDictionary.find(key);
    return ReplaceColorTags(found == mDictionary.end() ? key : found->second);
}

std::string Localization::Get(std::string_view key, FormatArgument param) {
    return FormatWith(Culture::Current(), Get(key), {&param, 1});
}

const std::string& Localization::CurrentLanguage() {
    // The saved name only fills the argument, which SetCurrentLanguage ignores. If the load fails,
    // the name stays empty and the next call tries again.
    if (mLanguage.empty()) SetCurrentLanguage(Preferences::GetString(kLanguagePreference));
    return mLanguage;
}

void Localization::SetCurrentLanguage(std::string_view) {
    // A language that is already loaded is not read again, but listeners are still told.
    if (mLanguage == kLanguage && !mDictionary.empty()) {
        OnLocalizationChanged(*this);
        return;
    }
    // An asset in the list is preferred to one loaded from the resources. When neither exists, the
    // dictionary is emptied and the saved choice forgotten.
    const auto offered = std::ranges::find_if(languages, [](const auto& asset) { return asset->Name() == kLanguage; });
    if (const Ref<TextAsset> asset = offered != languages.end() ? *offered : Resources::Load<TextAsset>(kLanguage)) {
        Load(*asset);
        return;
    }
    mDictionary.clear();
    Preferences::DeleteKey(kLanguagePreference);
}

void Localization::Load(const TextAsset& asset) {
    mLanguage = asset.Name();
    Preferences::SetString(kLanguagePreference, mLanguage);
    mDictionary.clear();
    for (const std::string_view line : KeyValueLines::Split(asset.text)) {
        if (auto entry = KeyValueLines::Parse(line); entry && Text::IsValid(line)) {
            // When a key occurs twice, the later line wins.
            mDictionary[entry->key] = std::move(entry->value);
        } else {
            ZQ::Localisation.Error("Skipping a damaged line of the language file: " + Text::Encode(Text::Decode(line)));
        }
    }
    m_currentCultureInfo = &Culture::ForName("zh-CN");
    // Listeners ask for texts, which would load an empty file again and again.
    if (!mDictionary.empty()) OnLocalizationChanged(*this);
}

Task<> Localization::SetLanguageAsync(std::string language, bool) {
    try {
        SetCurrentLanguage(language);
        // Reached only when nothing threw. The foundation reads this count through the text source
        // registered above.
        ++m_timesLanguageHasChanged;
    } catch (const std::exception& error) {
        ZQ::Localisation.Error(Concat("Caught exception while trying to change language to  : ", error));
    }
    co_return;
}

bool Localization::IsSpecialLanguage() {
    const std::string& language = CurrentLanguage();
    return language == kLanguage || language == "Japanese" || language == "Korean" || IsLanguage_TraditionalChinese();
}

bool Localization::IsLanguage_TraditionalChinese() { return CurrentLanguage() == "Traditional Chinese"; }

std::string Localization::ReplaceColorTags(std::string_view text) {
    // "[-]" has no six digits, so the tag search would pass it by; it is replaced first.
    // "[ff0000]Hi[-]" becomes "<color=#ff0000>Hi</color>".
    return ReplaceBracketTags(Text::Replace(text, "[-]", "</color>"),
                              [](const std::string& digits) { return "<color=#" + digits + ">"; });
}

std::string Localization::RemoveColorTags(std::string_view text) {
    constexpr std::string_view kOpening = "<color=#";
    const std::string plain = ReplaceBracketTags(std::string(text), [](const std::string&) { return std::string(); });
    const size_t tag = plain.find(kOpening);
    if (tag == kNotFound) return plain;
    // The opening is 8 characters and the digits 6, so 14 are taken from the text and the ">" is
    // added to make the whole tag. The closing forms, "[-]" and "</color>", stay in the text.
    return Text::Replace(plain, plain.substr(tag, kOpening.size() + kColorDigits) + ">", "");
}

std::string Localization::PopulateTidsInsideText(std::string_view text) {
    std::string result;
    size_t copied = 0;
    size_t position = 0;
    // With "Hi #{TID_A}#!" the hash is at 3, the id starts at 5 and the scan stops at 10, on the
    // "}". "Hi " and the text of TID_A are appended, and copying resumes at 12, with the "!". A
    // "#" that opens no id leaves `copied` alone, so it reaches the result with the next piece.
    for (size_t hash = text.find('#'); hash != kNotFound; hash = text.find('#', position)) {
        const size_t idStart = hash + 2;
        position = idStart;
        if (!text.substr(hash).starts_with("#{") || !SkipEmbeddedId(text, position)) continue;
        result.append(text.substr(copied, hash - copied)).append(Get(text.substr(idStart, position - idStart)));
        position += 2;
        copied = position;
    }
    return result.append(text.substr(copied));
}
