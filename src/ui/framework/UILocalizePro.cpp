/*
 * Makes labels and pictures follow the current language. UILocalizePro and UIImageLocalizer both
 * subscribe to LocalizationChanged in Awake and remember the language they last showed, so a
 * repeated call for the same language does no work. A new key, parameter list or picture name
 * refreshes at once, without waiting for a language change. UIPopulateTIDs instead expands its
 * label's text in Start.
 */
#include "ui/framework/UILocalizePro.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Data.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIImageLocalizer.h"
#include "ui/framework/UIPopulateTIDs.h"

namespace {

void ApplyTextKey(GameObject& object, const Data& value) {
    if (value && !value.Text().empty()) object.GetOrAddComponent<UILocalizePro>()->key = value.Text();
}

}  // namespace

OBJECT_KEY("textKey", ApplyTextKey);

REGISTER(UILocalizePro) { FIELD(key); }

void UILocalizePro::Awake() {
    mStarted = true;
    m_label = GetComponent<Label>();
    OnLocalize();
    Localization::instance()->LocalizationChanged += {this, [this](Localization&) { OnLocalize(); }};
}

// Does nothing before Awake has looked up the label.
void UILocalizePro::OnEnable() {
    if (mStarted) OnLocalize();
}

void UILocalizePro::SetKey(std::string newKey) {
    key = std::move(newKey);
    Localize();
}

void UILocalizePro::SetKey(std::string newKey, std::vector<Value> params) {
    // Stored first, because the other overload fills the label at once.
    m_Params = std::move(params);
    SetKey(std::move(newKey));
}

void UILocalizePro::setParams(std::vector<Value> params) {
    m_Params = std::move(params);
    Localize();
}

void UILocalizePro::OnLocalize() {
    const std::string& language = Localization::instance()->CurrentLanguage();
    if (mLanguage == language) return;
    mLanguage = language;
    Localize();
}

void UILocalizePro::Localize() {
    // Before Awake, a new key or parameters are just stored, and Awake's own refresh uses them.
    if (!m_label) return;
    if (mLanguage.empty() && key.empty()) key = m_label->GetText();
    const std::string text = Localization::instance()->Get(key.empty() ? Name() : key);
    // Without parameters the text skips formatting, so braces in it stay as written.
    m_label->SetText(m_Params.empty() ? text : FormatList(text, m_Params));
}

REGISTER(UIImageLocalizer) { FIELD(m_imageName); }

void UIImageLocalizer::localizeLogo(const Handle<GameObject>& object) {
    object->AddComponent<UIImageLocalizer>()->SetImageName("Logo");
}

void UIImageLocalizer::Awake() {
    m_image = GetComponent<Image>();
    OnLocalize();
    Localization::instance()->LocalizationChanged += {this, [this](Localization&) { OnLocalize(); }};
}

void UIImageLocalizer::SetImageName(std::string imageName) {
    m_imageName = std::move(imageName);
    m_language.clear();  // another picture is wanted, although the language is the same
    OnLocalize();
}

void UIImageLocalizer::OnLocalize() {
    const std::string& language = Localization::instance()->CurrentLanguage();
    // This returns before the language is recorded, so the name and the image may come in either
    // order, and the second to arrive loads the picture.
    if (m_imageName.empty() || !m_image || m_language == language) return;
    m_language = language;
    // The name Logo in a language called French loads Textures/Languages/French/Logo. If that
    // sprite is missing, the picture on show stays.
    if (const Ref<Sprite> sprite = Resources::Load<Sprite>(Concat(PATH, m_language, "/", m_imageName)))
        m_image->SetSprite(sprite);
}

REGISTER(UIPopulateTIDs) {}

void UIPopulateTIDs::Start() {
    if (const Handle<Label> label = GetComponent<Label>()) {
        label->SetText(Localization::instance()->PopulateTidsInsideText(label->GetText()));
    }
}
