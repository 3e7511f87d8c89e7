#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Font;
class Label;
class Material;
}  // namespace engine

/// Keeps its label in the font and font material of the current language.
class UIFontReplacer : public Component {
public:
    /// The part of a font's name that says which languages it is for.
    static std::string GetLanguageCode();

private:
    void Awake() override;
    void Start() override;

    void OnFontChanged(Ref<Font> newFont);
    void ApplyLanguageMaterial();
    void ApplyBold();

    Handle<Label> m_text;
    Ref<Material> m_originalMaterial;
    bool m_wasBold = false;

    REGISTERED(UIFontReplacer, Component);
};
