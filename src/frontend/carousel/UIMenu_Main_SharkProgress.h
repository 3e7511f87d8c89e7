#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Slider;
class Texture;
class TweenSequence;
}  // namespace engine
class EvolveAttributes;
class Localization;
class Menu_Shark;
class SharkPositionLookup;
class SharkRecord;
class SharkStats;

/// The panel with a shark's name, icon and growth. The main menu nests "UIPrefabs/Nested/Nested_shark_progress", and
/// the results screen "UIPrefabs/Nested/Nested_results_shark_progress", in which a run's growth is played back.
class UIMenu_Main_SharkProgress : public Component {
public:
    /// Seconds of the level-up animation for the whole growth from 0 to 1.
    static constexpr float MAX_UPGRADE_PROGRESS_TIME = 10;

    void Setup(SharkType shark);
    /// Shows the level from before the run, and the shark's model.
    void SetupOld(SharkType shark) { SetupOldTarvo(shark); }
    void refreshAttributes();
    void SetupLevelBarAndLevelSlots(int sizeLevel, float levelGrowth);

    void PlayLevelUp(float previousTotalGrowth);
    /// The next frame shows the animation's end.
    void StopLevelUp() { m_animTime = m_currentUpgradeTimeTotal; }
    void PlayMaxLevelReachedParticleSystem();
    void ShowShark(bool show);
    void DisableGraphics();

    static bool IsTouchBlocked();
    static bool IsMenuTouchBlocked();

    bool PlayingLevelUp = false;
    bool AnimFinished = false;
    Handle<Menu_Shark> m_currentMenuShark;  // on the results screen only

private:
    void Awake() override;
    void Update() override {
        UpdateTarvo();
        KeepResultsModelBeside();
    }
    void OnDestroy() override;
    void AwakeTarvo();
    void UpdateTarvo();
    void SetupTarvo(SharkType shark);
    void SetupOldTarvo(SharkType shark);
    void OnLocalise(Localization& localization);

    void SelectShark(SharkType shark);
    bool ShowsLevel() const;
    void ShowLevelText(int level);
    void SetupLevelBar(int sizeLevel, float levelGrowth);
    void SetupLevelSlots(int level);
    void modifyLevelSlotColor(const Handle<GameObject>& slot, int sizeLevel) const;
    Color BarColorAt(int level) const;
    void ShowBars(bool shown);
    void RestartUpgradePulse();
    void PlaceResultsModel();
    void KeepResultsModelBeside();
    void ReachLevel(int level);

    Handle<Slider> m_levelBar;
    Handle<Image> m_levelBarImg;
    Handle<Slider> m_levelBarOld;
    Handle<Image> m_levelBarOldImg;
    std::vector<Handle<GameObject>> m_levelSlots;
    Handle<Image> m_sharkIcon;
    Handle<Label> m_sharkName;
    Handle<Label> m_level;
    Handle<GameObject> m_levelsContainer;
    Handle<GameObject> m_upgradesButton;
    Handle<Transform> m_upgradesImage;
    Handle<Label> m_sharkDescription;
    Ref<Texture> m_colorNormal;
    Ref<Texture> m_colorMaxLevel;
    Ref<Texture> m_colorOverLevel10;
    Color m_colorBarNormal;
    Color m_colorBarEvolved;
    Color m_colorBarMaxLevel;
    Handle<GameObject> m_maxLvlLabel;
    Handle<ParticleSystem> m_maxLevelVfx;
    std::vector<Ref<SharkPositionLookup>> m_sharkPos;  // for squarish screens, then for wide ones
    Handle<GameObject> m_panel;

    SharkType m_sharktype = SharkType::reef;
    Ref<SharkStats> m_sharkStats;
    Ref<SharkRecord> m_stats;
    float m_levelUpPreviousTotalGrowth = 0;
    float m_animTime = 0;
    int m_oldLevelAnim = 0;
    float m_currentUpgradeTimeTotal = 0;
    Ref<SharkPositionLookup> m_currentSharkPos;
    Handle<GameObject> m_sharkContainer;
    Ref<TweenSequence> m_upgradeSequence;
    bool m_levelStyle = false;  // whether the template's level text is bold
    Handle<EvolveAttributes> attributes;

    REGISTERED(UIMenu_Main_SharkProgress, Component);
};
