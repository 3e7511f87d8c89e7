#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Font;
}  // namespace engine

/// Loads the font of the current language, for every `UIFontReplacer`.
class UIFontLoader : public Component {
public:
    using FontChangedDelegate = Event<Ref<Font>>;

    FontChangedDelegate OnFontChanged;
    Ref<Font> m_currentFont;  // empty until the language first changes

private:
    void Start() override;
    void OnLocalize();

    std::string m_language;

    REGISTERED(UIFontLoader, Component);
};
