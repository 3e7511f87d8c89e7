#pragma once

#include "engine/core/Color.h"
#include "ui/framework/TapOverlay.h"

namespace engine {
class Image;
class Label;
class Material;
class Sprite;
}  // namespace engine
class UIColorFX;

/// A line of the story, spoken by a friend or an enemy. It closes after its time, or waits for a tap when it has none.
class DialogView : public TapOverlay {
public:
    void Setup(std::string_view spriteName, std::string_view titleKey, std::string_view textKey, bool isEnemy);
    void Setup(const Ref<Sprite>& sprite, std::string_view titleKey, std::string_view textKey, bool isEnemy);
    void SetCallback(Action<> callback) { m_callBack = std::move(callback); }
    /// Pauses the run and switches touch steering off until the dialog closes.
    void PauseRun();
    void OnTab_Screen() override;

    Handle<Image> m_image;
    Handle<Label> m_title;
    Handle<Label> m_text;
    float m_timeToClose = 5;  // seconds; 0 or less waits for a tap

private:
    void Start() override;
    Routine CloseWhenDue();

    Action<> m_callBack;
    Handle<Image> m_nameBG;
    Handle<UIColorFX> m_nameBGFX;
    Color m_nameBGEnemyColor1 = Color::kWhite;
    Color m_nameBGEnemyColor2 = Color::kWhite;
    Ref<Material> m_fontMaterialEnemy;
    Color m_nameBGFriendColor1 = Color::kWhite;
    Color m_nameBGFriendColor2 = Color::kWhite;
    Ref<Material> m_fontMaterialFriend;
    bool m_pausesRun = false;

    REGISTERED(DialogView, TapOverlay);
};
