#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class TextAsset;
}  // namespace engine

/// Fills the battle pass's loading tip from the current season.
class BattlePassLoadingTipView : public Component {
    void Start() override;

    Handle<Label> m_title;
    Handle<Label> m_desc;
    Handle<Image> m_icon;

    REGISTERED(BattlePassLoadingTipView, Component);
};

/// Fills the about panel: version, logo, developer and trade mark.
class InfoAboutView : public Component {
    void Awake() override;
    void AwakeTarvo(const std::string& versionSuffix);

    Handle<Label> m_versionText;

    REGISTERED(InfoAboutView, Component);
};

/// Shows a text file, with the text keys inside it translated.
class SetTextFileToLabel : public Component {
    void Awake() override;
    void Start() override;

    Handle<Label> m_labelTMP;
    Handle<Label> m_labelText;
    Ref<TextAsset> m_textAsset;
    Handle<RectTransform> m_rect;

    REGISTERED(SetTextFileToLabel, Component);
};
