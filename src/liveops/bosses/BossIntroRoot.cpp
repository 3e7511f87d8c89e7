/*
 * Asks the treasure chest to open on each unpaused frame that the shark spends near this object,
 * as long as introCompleted is false.
 */
#include "liveops/bosses/BossIntroRoot.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "liveops/props/TreasureChest.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(BossIntroRoot) {
    FIELD(maxDetectDistanceX);
    FIELD(maxDetectDistanceY);
    FIELD(duration);
    FIELD(bossIntroType);
    FIELD(introCompleted);
    MESSAGE(onIntroEnd);
}

void BossIntroRoot::onIntroEnd() { engine::Destroy(Handle<BossIntroRoot>(this)); }

void BossIntroRoot::Update() {
    if (App::paused() || introCompleted) return;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    const Vector3 offset = shark->position() - GetTransform()->Position();
    // Each axis is tested alone, so the area is a rectangle: with limits of 30, an offset of (29,
    // 29) is inside.
    if (std::abs(offset.x) >= maxDetectDistanceX || std::abs(offset.y) >= maxDetectDistanceY) return;
    if (const Handle<TreasureChest>& chest = TreasureChest::m_Instance) chest->TryOpenChest();
}
