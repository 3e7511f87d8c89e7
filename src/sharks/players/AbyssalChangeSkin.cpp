#include "sharks/players/AbyssalChangeSkin.h"

#include "engine/core/Register.h"
#include "sharks/abilities/ChangeSkin.h"
#include "sharks/companions/EnemyRecruitment.h"

REGISTER(AbyssalChangeSkin) {
    FIELD(m_changeSkin);
    FIELD(m_abyssStartDepth);
    FIELD(m_recruitment);
}

void AbyssalChangeSkin::Start() { m_recruitment->GetGameObject()->SetActive(false); }

// A change waits for the last blend to end, so that one skin always finishes before the next starts.
void AbyssalChangeSkin::Update() {
    if (!m_changeSkin->BlendTextureFinished()) return;
    const float height = GetTransform()->Position().y;
    if (m_isInAbyss && height > m_abyssStartDepth) {
        m_recruitment->GetGameObject()->SetActive(false);
        m_isInAbyss = false;
        m_changeSkin->StartBlendTextures(true);
    } else if (!m_isInAbyss && height <= m_abyssStartDepth) {
        m_isInAbyss = true;
        m_changeSkin->StartBlendTextures(false);
        m_recruitment->GetGameObject()->SetActive(true);
    }
}
