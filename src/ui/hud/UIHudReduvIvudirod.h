#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
class Label;
class Material;
}  // namespace engine
class Invader;
class ResultsSuperSharksView;

/// The panel that celebrates each invader that the player beats.
class UIHudReduvIvudirod : public Component {
public:
    /// It waits until the feedback for the last kill has ended.
    Routine SetupInvader(Ref<Invader> superShark);
    void HideFeedback();
    void SetMultiKillText(int kills);
    void SetFeedBackPlaying(bool playing) { m_feedBackPlaying = playing; }

private:
    void Start() override;

    Handle<ResultsSuperSharksView> m_playerView;
    Handle<ResultsSuperSharksView> m_invaderView;
    Handle<Label> m_multikillLabel;
    Handle<Label> m_eatsLabel;
    Handle<Animator> m_animator;
    bool m_feedBackPlaying = false;
    Ref<Material> m_multyKillMaterial;

    REGISTERED(UIHudReduvIvudirod, Component);
};
