#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace engine {
class Material;
class RectTransform;
class Sprite;
class Texture;
class TweenAnimation;
}  // namespace engine
class MessageIcons;
class ReduvIvudiroDpawner;
class TextPreset;

/// The short texts that pop up during a run. The style decides how many can show at once: an `Info`, `InfoBlink` or
/// `InfoMiddle` is dropped while its one slot is busy with a text that is as urgent (a warning takes the place of
/// news, and the end of the shark that of a warning), a `Multiplier` replaces the last, and the others draw on a pool.
/// Each text but a number has its icon beside it.
///
/// The texts that keep a place of their own never cover each other, nor the panels that they are told to keep clear
/// of: each frame, the more urgent first and otherwise in the order in which they came, each moves up or down as
/// little as it must to stand clear of those before it. One that finds no room left is dropped, as when its slot is
/// busy.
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
    /// The pictures of every icon that a text may show beside it, for painting them ahead of the first text that does.
    std::vector<Ref<Texture>> IconPictures() const;
    void DesactivateAllTexts();
    /// The texts that keep their places stand clear of this while it is active, such as the offer of a second life or
    /// the score, and of all that lies between it and the nearer of the top and the bottom of the screen. A label that
    /// shows only now and then counts while it is enabled.
    void KeepClearOf(const Handle<RectTransform>& cover, bool whileEnabled = false);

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
    void LateUpdate() override;
    void PlaceInTurn(const Handle<TextPreset>& preset, int rank);
    void ArrangeTexts();
    void PlaceBanner();
    std::vector<Rect> CoveredBoxes() const;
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
    struct Placed {
        Handle<TextPreset> slot;
        int rank;
    };
    std::vector<Placed>
        m_placedInTurn;  // the texts that keep their places, the most urgent and then the earliest first
    struct Cover {
        Handle<RectTransform> rect;
        bool whileEnabled;
    };
    std::vector<Cover> m_covers;

    REGISTERED(ScreenMessage, Component);
};
