#pragma once

#include "foundation/Prelude.h"

class ChangeSkin;
class EnemyRecruitment;

/// Gives the abyss shark its second skin below the abyss's depth, and its recruiter of enemies only there.
class AbyssalChangeSkin : public Component {
public:
    Handle<ChangeSkin> m_changeSkin;
    float m_abyssStartDepth = 150;  // a world height: the abyss lies below it
    bool m_isInAbyss = false;
    Handle<EnemyRecruitment> m_recruitment;

private:
    void Start() override;
    void Update() override;

    REGISTERED(AbyssalChangeSkin, Component);
};
