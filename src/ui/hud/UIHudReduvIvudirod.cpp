/*
 * Shows the panel for a beaten invader, with a streak text that grows with the run's kills.
 * `SetupInvader` waits while earlier feedback plays, fills the views and fires the intro trigger.
 * The animator's state behaviour raises and clears the flag it waits on, so the animation itself
 * decides when the next kill may show.
 */
#include "ui/hud/UIHudReduvIvudirod.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "ui/framework/Atlas.h"
#include "ui/hud/ResultsSuperSharksView.h"

namespace {

const int ID_ANM_PLAY_INTRO = Animator::StringToHash("PlayWin");
const int ID_ANM_PLAY_HIDE = Animator::StringToHash("PlayHide");

// One colour serves both the outline and the underlay; with none, both are switched off.
struct StreakLook {
    const char* key;
    uint32_t text;
    std::optional<uint32_t> outline;
};

// Ordered by streak, as the position is the kill count less one. Colours are 0xRRGGBB.
constexpr StreakLook kStreakLooks[] = {
    {"TID_PVP_STREAK_1", 0xFFFFFF, std::nullopt}, {"TID_PVP_STREAK_2", 0xFFFFFF, 0x237C86},
    {"TID_PVP_STREAK_3", 0xFFED00, 0xAA5400},     {"TID_PVP_STREAK_4", 0xFFA400, 0xAA5400},
    {"TID_PVP_STREAK_5", 0xD00000, 0x7E0F0F},     {"TID_PVP_STREAK_6", 0xFF49D4, 0x7E0F0F},
    {"TID_PVP_STREAK_7", 0x3EDB17, 0x09520D},     {"TID_PVP_STREAK_8", 0x54FFFF, 0x413B6D},
    {"TID_PVP_STREAK_9", 0x6B3700, 0xFFDE52},
};

}  // namespace

/// Sits on the animator state that spans the feedback.
class UIHudReduvIvudirodKillFeedBackState : public AnimatorStateBehaviour {
    void OnStateEnter(Animator& animator) override { SetPlaying(animator, true); }
    void OnStateExit(Animator& animator) override { SetPlaying(animator, false); }

    static void SetPlaying(const Animator& animator, bool playing) {
        // Inactive parents are searched too, so the flag can still be cleared while the panel is
        // hidden. The behaviour's animator must sit on or below the panel, as the result is not
        // checked.
        animator.GetComponentInParent<UIHudReduvIvudirod>(Inactive::Include)->SetFeedBackPlaying(playing);
    }

    REGISTERED(UIHudReduvIvudirodKillFeedBackState, AnimatorStateBehaviour);
};

REGISTER(UIHudReduvIvudirodKillFeedBackState) {}

REGISTER(ResultsSuperSharksView) {
    FIELD(m_avatarSprite);
    FIELD(m_name);
    FIELD(m_kills);
}

REGISTER(UIHudReduvIvudirod) {
    FIELD(m_playerView);
    FIELD(m_invaderView);
    FIELD(m_multikillLabel);
    FIELD(m_eatsLabel);
    FIELD(m_animator);
}

void UIHudReduvIvudirod::Start() {
    m_playerView->m_name->SetText(Rozu::_Instance->_SharkStats->GetPlayerName());
    m_eatsLabel->SetText(Text::Replace(Localization::instance()->Get("FE_POPUP_SHARK_EAT"), ":", ""));
}

// The invader is taken by value because the routine can outlive the caller's reference while it
// waits.
Routine UIHudReduvIvudirod::SetupInvader(Ref<Invader> superShark) {
    while (m_feedBackPlaying) co_await NextFrame();
    m_playerView->m_kills->SetText("");
    // Without an invader or its definition the earlier name and picture stay, but the streak and
    // the intro still run.
    if (superShark) {
        if (const Ref<SuperSharkDef> definition = superShark->mDef()) {
            m_invaderView->m_avatarSprite->SetSprite(Atlas::GetSuperSharkAvatar(definition->avatar));
            m_invaderView->m_name->SetText(definition->GetName());
        }
        m_invaderView->m_kills->SetText(Concat("x", superShark->mLastRunKills));
    }
    // Read after the wait, so a feedback that was held back shows the count at the time it
    // appears, not at its kill.
    SetMultiKillText(ReduvIvudirodManager::Instance()->mInvadersKilledInCurrentRun);
    m_animator->ResetTrigger(ID_ANM_PLAY_HIDE);  // one left from opening the map would cut this feedback short
    m_animator->SetTrigger(ID_ANM_PLAY_INTRO);
}

void UIHudReduvIvudirod::HideFeedback() { m_animator->SetTrigger(ID_ANM_PLAY_HIDE); }

void UIHudReduvIvudirod::SetMultiKillText(int kills) {
    // Copied once and then reused, so that the changes below do not touch other labels that share
    // the original material.
    if (!m_multyKillMaterial) m_multyKillMaterial = m_multikillLabel->GetMaterial()->Copy();
    // Counts outside the table use its nearest end: 0 kills give index 0, and 12 are cut to 9 and
    // give index 8.
    const StreakLook& look = kStreakLooks[std::clamp<int>(kills, 1, std::ssize(kStreakLooks)) - 1];
    for (const auto& [keyword, color] : {std::pair("OUTLINE_ON", "_OutlineColor"), {"UNDERLAY_ON", "_UnderlayColor"}}) {
        if (look.outline) {
            m_multyKillMaterial->EnableKeyword(keyword);
            m_multyKillMaterial->SetColor(color, Color::FromRgb(*look.outline));
        } else {
            // The copy keeps its keywords between calls, so a look without an outline has to turn
            // off what an earlier one turned on.
            m_multyKillMaterial->DisableKeyword(keyword);
        }
    }
    m_multikillLabel->SetMaterial(m_multyKillMaterial);
    m_multikillLabel->SetColor(Color::FromRgb(look.text));
    m_multikillLabel->SetText(Localization::instance()->Get(look.key));
}
