#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

class BabyShark;

/// Turns enemies of one kind near it into a squad of baby sharks. The abysshark switches its object on only while it
/// swims in the abyss.
class EnemyRecruitment : public Component {
public:
    static constexpr float kRecruitRadius = 30;  // units

    void BabyKilled(const Handle<BabyShark>& baby);
    const std::vector<Handle<BabyShark>>& Babies() const { return m_babies; }

    std::string m_enemyToRecruit;
    int m_maxBabyEnemiesCount = 3;
    Handle<GameObject> m_enemyPrefab;
    bool m_doFishesPassives = false;

private:
    void Update() override;
    void Recruit(const Handle<GameObject>& enemy);

    std::vector<Handle<BabyShark>> m_babies;

    REGISTERED(EnemyRecruitment, Component);
};
