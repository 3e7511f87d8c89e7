#pragma once

#include "liveops/invaders/Invader.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Label;
class ScrollView;
class Slider;
}  // namespace engine

/// One challenge of the season: its target, its progress and its coins, and the claim button once it is complete.
class SuperSharksChallengeView : public Component {
public:
    Handle<Label> m_txtTarget;
    Handle<Label> m_txtProgress;
    Handle<Label> m_txtRewardAmount;
    Handle<Slider> m_fillProgress;
    Handle<GameObject> m_anchorActive;
    Handle<GameObject> m_anchorClaim;

    REGISTERED(SuperSharksChallengeView, Component);
};

/// The invaders' season menu: the net kills, the invaders met, the season timer and the three challenges. This
/// edition opens the honour road in its place; the menu is kept whole for the base game's template.
class UIMenu_ReduvIvudirod : public UIMenu {
public:
    /// The season's best tier that `kills` reaches: its minimum kills, coins and number from 1; all 0 for none.
    struct ReachedTier {
        int minKills = 0;
        int coins = 0;
        int tier = 0;
    };
    static ReachedTier BestReachedTier(const std::vector<SeasonReward>& rewards, int kills);
    /// The most-eaten first, the earlier on a tie; those never eaten after them, as they were met.
    static std::vector<Ref<Invader>> RankedInvaders(const std::vector<Ref<Invader>>& met);

    void Setup();
    void FillChallenges();
    void OnButton_Close();
    void OnButton_SeasonInfo();
    void OnButton_ChallengesInfo();
    void OnButton_ClaimChallenge1() { ClaimChallenge(0); }
    void OnButton_ClaimChallenge2() { ClaimChallenge(1); }
    void OnButton_ClaimChallenge3() { ClaimChallenge(2); }

    Handle<GameObject> m_killsContentGO;
    Handle<GameObject> m_killsEntryTemplateGO;
    Handle<Label> m_noEntriesLabel;
    Handle<Label> m_killsAmountLabel;
    Handle<ScrollView> m_killsScrollView;
    Handle<GameObject> m_killsScrollContent;
    Handle<Label> m_sessionEndsAtLabel;
    std::vector<Handle<SuperSharksChallengeView>> m_challengesView;
    bool mResetSessionWhenMenuClosed = false;

private:
    void Start() override;
    void Update() override;
    void ShowKills();
    void OpenSeasonPopups();
    void ShowTimer();
    void ClaimChallenge(int index);
    void BackToMainMenu();

    REGISTERED(UIMenu_ReduvIvudirod, UIMenu);
};
