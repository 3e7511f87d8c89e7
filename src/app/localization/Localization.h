#pragma once

#include <map>

#include "engine/core/Format.h"
#include "foundation/Prelude.h"

namespace engine {
class TextAsset;
}

/// Turns text ids into the text of the current language, which in this edition is always Simplified Chinese.
class Localization : public Object {
public:
    static constexpr const char* kLanguage = "Simplified Chinese";

    static Ref<Localization> instance();

    /// The id itself when the language has no text for it.
    std::string Get(std::string_view key);
    /// The text with "{0}" filled in.
    std::string Get(std::string_view key, FormatArgument param);

    /// Loads the language when none is loaded yet. Empty when its file is missing.
    const std::string& CurrentLanguage();
    /// Whatever is asked for, Simplified Chinese is loaded.
    void SetCurrentLanguage(std::string_view language);
    const std::string& currentLanguage() { return CurrentLanguage(); }
    Task<> SetLanguageAsync(std::string language, bool forceReload = false);
    Task<> InitializeAsync() { return CompletedTask(); }

    std::string GetLanguageCode() const { return "zh-cn"; }
    const Culture& CurrentCultureInfo() const { return *m_currentCultureInfo; }
    /// Whether the language needs fonts of its own.
    bool IsSpecialLanguage();
    bool IsLanguage_TraditionalChinese();
    int TimesLanguageHasChangedCount() const { return m_timesLanguageHasChanged; }

    /// Turns "[ff0000]" and "[-]" into rich-text colour tags.
    static std::string ReplaceColorTags(std::string_view text);
    /// Removes the opening colour tags, of both forms.
    static std::string RemoveColorTags(std::string_view text);
    /// Replaces each "#{ID}#" with the text of that id.
    std::string PopulateTidsInsideText(std::string_view text);

    Event<Localization&> LocalizationChanged;

protected:
    virtual void OnLocalizationChanged(Localization& localization) { LocalizationChanged(localization); }

private:
    void Load(const TextAsset& asset);

    const Culture* m_currentCultureInfo = &Culture::Invariant();
    std::vector<Ref<TextAsset>> languages;
    std::map<std::string, std::string, std::less<>> mDictionary;
    std::string mLanguage;
    int m_timesLanguageHasChanged = 0;
};
