/*
 * Bites are counted until the limit is reached, which starts the throwing clip; the gift itself
 * appears only when ShotGift is called.
 */
#include "creatures/props/GrinchBag.h"

#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(GrinchBag) {
    FIELD(m_giftPrefab);
    FIELD(m_anim);
    FIELD(m_giftSpawnPoint);
    FIELD(m_maxEnemiesEatenToShotGift);
    FIELD(m_distanceToShotGift);
    MESSAGE(ShotGift);
}

void GrinchBag::OnEnemyBitten() {
    ++m_enemiesEaten;
    // With a limit of 10 the tenth bite throws, and the count starts again from 0 whether or not a
    // gift comes of it.
    if (m_enemiesEaten != m_maxEnemiesEatenToShotGift) return;
    m_enemiesEaten = 0;
    m_anim->Play(kThrowClip);
}

void GrinchBag::ShotGift() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || !m_giftPrefab) return;
    const Handle<GameObject> gift = Instantiate(m_giftPrefab, m_giftSpawnPoint->Position(), kIdentity);
    const Handle<Transform> pose = gift->GetTransform();
    pose->SetLocalScale(Vector3(kGiftStartScale));
    // The landing point is fixed at the moment of the throw, so the gift does not follow a shark
    // that turns away during the flight.
    const Vector3 landing = player->position() + Normalized(player->GetTransform()->Right()) * m_distanceToShotGift;
    Tweens::Move(pose, landing, kGiftFlight)->SetEase(Ease::Linear);
    Tweens::Scale(pose, 1, kGiftFlight)->SetEase(Ease::Linear);
}
