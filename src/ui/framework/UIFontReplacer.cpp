/*
 * Keeps labels in a font that fits the current language. When the language changes, the loader
 * loads one font, keeps it and raises OnFontChanged, and each subscribed replacer sets it on its
 * label and looks up the matching material. A replacer that starts later takes the kept font from
 * the loader, then subscribes.
 */
#include "ui/framework/UIFontReplacer.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UIFontLoader.h"

namespace {

constexpr const char* kWesternCode = "EFIGs";

/// That face serves every language.
bool KeepsItsFont(const Label& label) { return label.GetFont()->Name().find("TAHOMA") != std::string::npos; }

}  // namespace

REGISTER(UIFontLoader) {}

void UIFontLoader::Start() {
    Localization::instance()->LocalizationChanged += {this, [this](Localization&) { OnLocalize(); }};
}

void UIFontLoader::OnLocalize() {
    const std::string language = Localization::instance()->CurrentLanguage();
    if (m_language == language) return;
    // For a language that is not special this loads Fonts/FNT_Normal_EFIGs. The font is stored
    // before the event goes out, so a replacer that starts later finds it.
    m_currentFont = Resources::Load<Font>("Fonts/FNT_Normal_" + UIFontReplacer::GetLanguageCode());
    OnFontChanged(m_currentFont);
    m_language = language;
}

REGISTER(UIFontReplacer) {}

std::string UIFontReplacer::GetLanguageCode() {
    const Ref<Localization> texts = Localization::instance();
    return texts->IsSpecialLanguage() ? texts->GetLanguageCode() : kWesternCode;
}

void UIFontReplacer::Awake() {
    m_text = GetComponent<Label>();
    if (!m_text) return;
    // Later changes start from these two originals. Once a material for another code is set, its
    // name no longer holds EFIGs to replace.
    m_originalMaterial = m_text->GetMaterial();
    m_wasBold = m_text->IsBold();
}

void UIFontReplacer::Start() {
    if (!m_text || !GUIRoot::Instance()) return;
    const Handle<UIFontLoader> loader = GUIRoot::Instance()->FontLoader;
    if (loader->m_currentFont && loader->m_currentFont != m_text->GetFont()) {
        OnFontChanged(loader->m_currentFont);
    } else {
        ApplyBold();
    }
    loader->OnFontChanged += {this, &UIFontReplacer::OnFontChanged};
}

void UIFontReplacer::OnFontChanged(Ref<Font> newFont) {
    if (!m_text) return;
    if (KeepsItsFont(*m_text)) return ApplyBold();
    m_text->SetFont(std::move(newFont));
    ApplyLanguageMaterial();
}

void UIFontReplacer::ApplyLanguageMaterial() {
    if (!m_originalMaterial) return;
    // With the code XX, a material named Title_EFIGs (Instance) is looked up as Fonts/Title_XX.
    // Where there is none, the label keeps the material it has.
    const std::string name = Text::Replace(m_originalMaterial->Name(), kWesternCode, GetLanguageCode());
    const Ref<Material> material = Resources::Load<Material>("Fonts/" + Text::Replace(name, " (Instance)", ""));
    if (material) m_text->SetMaterial(material);
}

// A label that began bold is bold except in special languages; one that did not is left alone.
void UIFontReplacer::ApplyBold() {
    if (m_wasBold) m_text->SetBold(!Localization::instance()->IsSpecialLanguage());
}
