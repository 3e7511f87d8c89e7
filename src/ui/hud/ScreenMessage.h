#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Material;
class RectTransform;
class Sprite;
class TweenAnimation;
}  // namespace engine
class MessageIcons;
class ReduvIvudiroDpawner;
class TextPreset;

/// The short texts that pop up during a run. The style decides how many can show at once: an `Info`, `InfoBlink` or
/// `InfoMiddle` is dropped while its one slot is busy with a text that is as urgent (a warning takes the place of
/// news, and the end of the shark that of a warning), a `Multiplier` replaces the last, and the others draw on a pool.
/// Each text but a number has its icon beside it.
class ScreenMessage : public Component {
public:
    CLASS_ENUM(EPresetStyle, Info, InfoBlink, InfoMiddle, Floating, BigInfo, Multiplier);

    /// A `Floating` text starts at a world position and drifts with the velocity.
    void ShowMessage(EPresetStyle style, std::string_view message, Color color, const Ref<Material>& material,
                     Vector3 velocity = Vector3(0), Vector3 position = Vector3(0));
    /// Empty when the style's pool is used up.
    Handle<TextPreset> GetPreset(EPresetStyle style);
    Color GetPointsColor(int64_t points) const;
    /// Fills the pools while the run loads, so that eating creates no objects.
    Task<> PrewarmPresetsAsync();
    void DesactivateAllTexts();
    /// The texts that keep their places rise above this panel while it shows, such as the offer of a second life.
    void KeepClearOf(const Handle<RectTransform>& cover);

    void ShowBigGoldRush(std::string text, const Ref<Material>& material);
    void HideBigGoldRush();
    void ShowInvaderName(const Handle<Transform>& target, std::string invaderName,
                         const Handle<ReduvIvudiroDpawner>& sp);
    void HideInvaderName(const Handle<ReduvIvudiroDpawner>& sp);

    int m_maxPointsColorBlend = 500;
    Color m_startPointsColor{0, 0.68f, 1, 1};
    Color m_endPointsColor{0, 1, 0, 1};
    Color m_dangerColor = Color::kWhite;
    Color m_missionColor = Color::kWhite;
    Color m_waterColor = Color::kWhite;
    Color m_multiplierColor = Color::kWhite;
    Color m_defaultColor = Color::kWhite;
    Color m_maxLevelColor = Color::kWhite;
    Color m_explodeColor{1, 0, 0, 1};
    Color m_ghoulRuchColor{0, 1, 0, 1};
    Ref<Material> m_pointsMaterial;
    Ref<Material> m_dangerMaterial;
    Ref<Material> m_missionMaterial;
    Ref<Material> m_waterMaterial;
    Ref<Material> m_multiplierMaterial;
    Ref<Material> m_defaultMaterial;
    Ref<Material> m_explodeMaterial;
    Ref<Material> m_ghoulRushMaterial;
    Ref<MessageIcons> m_icons;
    Ref<Sprite> m_missionIcon;  // for the reports of missions, which are made up from their goals

private:
    using Presets = std::vector<Handle<TextPreset>>;
    struct InvaderNamePoolObject {
        Handle<ReduvIvudiroDpawner> m_spawner;
        Handle<TextPreset> m_presetInvaderName;
    };

    void Start() override;
    Handle<TextPreset> GetPresetFromArray(Presets& presets, int maximum, const Handle<TextPreset>& source);
    Task<Presets> CreatePresetsAsync(Handle<TextPreset> source, int count);
    Ref<Sprite> IconFor(std::string_view message, const Ref<Material>& material, int& rank) const;

    Handle<TextPreset> m_presetInfo;
    Handle<TextPreset> m_presetInfoBlink;
    Handle<TextPreset> m_presetInfoMiddle;
    Handle<TextPreset> m_presetMultiplier;
    Handle<TextPreset> m_presetPointsTemplate;
    Handle<TextPreset> m_presetBigInfoTemplate;
    Handle<TextPreset> m_presetInvaderName;
    Handle<TweenAnimation> m_presetBigGoldRush;
    Presets m_presetsFloating;
    Presets m_presetsBigInfo;
    int m_maxFloatingPresets = 40;
    int m_maxBigInfoPresets = 5;
    std::vector<InvaderNamePoolObject> m_invaderNamePool;
    std::map<EPresetStyle, int> m_shownRanks;  // of the texts in the single slots

    REGISTERED(ScreenMessage, Component);
};
