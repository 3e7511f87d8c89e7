/*
 * Runs a wall that strong enough sharks can break and that later comes back. Start gathers the
 * rocks and their bounds, DestroyWall hides the children and sets off the effects, and Update
 * counts towards the respawn while this object itself stays active. The rocks' blend value shows
 * whether the shark can break the wall, with 0 for breakable and 1 for not, and it fades when a
 * wereshark changes form. The spawner manager is told by name of both the break and the return.
 */
#include "run/walls/BreakWallController.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/effects/AutoDeleter.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/walls/RocksExplosion.h"
#include "sharks/roster/PlayerWolf.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

// About one break in four shows the text.
constexpr float kTextChance = 0.25f;
constexpr int kWallPoints = 500;
constexpr float kPieceLifeTime = 2;
constexpr float kPieceFadeTime = 1;
constexpr float kPieceMinSpeed = 4;
constexpr float kPieceMaxSpeed = 15;

void ShowBreakText(Area area) {
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    if (!messages) return;
    const char* key = area == Area::Titanic ? "IG_TEXTPULSE_TITANIC_ICEBREAKER" : "IG_TEXTPULSE_LEO_WALLBREAKER";
    messages->ShowMessage(ScreenMessage::EPresetStyle::BigInfo, Localization::instance()->Get(key),
                          messages->m_defaultColor, messages->m_defaultMaterial);
}

// Splits the roll into near thirds: 0.34 for the first sound and 0.33 for each of the others.
SoundEffect PickImpactSound() {
    const float roll = Random::Value();
    if (roll < 0.34f) return SoundEffect::sfx_rocks_impact_1;
    return roll < 0.67f ? SoundEffect::sfx_rocks_impact_2 : SoundEffect::sfx_rocks_impact_3;
}

}  // namespace

REGISTER(BreakWallController) {
    FIELD(m_minSharkTypeToBreak);
    FIELD(m_timeToRespawn);
    OPTIONAL_FIELD(m_corpse);
}

void BreakWallController::Start() {
    m_rocksExplosion = GetComponents<RocksExplosion>();
    // Without a rocks explosion there is nothing to tell which renderers are rocks, so the list
    // stays empty and the texture changes have no effect.
    if (m_rocksExplosion.empty()) return;
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        if (!m_rocksExplosion.front()->IsRock(renderer->Name())) continue;
        // The joined bounds of the rocks are what Update tests against the screen before a
        // respawn.
        m_bounds.Encapsulate(renderer->WorldBounds());
        m_renderers.push_back(renderer);
    }
    if (CanBeDestroyed(Rozu::_Instance->_SharkStats->currentShark)) ChangeRocksTexture(0);
}

// The player's own ability overrides the shark type. Otherwise gameplay types are compared by
// order, and the minimum type itself is enough.
bool BreakWallController::CanBeDestroyed(SharkType sharkType) const {
    if (GameLogic::player() && GameLogic::player()->CanBreakWalls()) return true;
    return Rozu::_Instance->_SharkStats->GetStats(sharkType)->gameplayType() >= m_minSharkTypeToBreak;
}

void BreakWallController::Update() {
    WatchWereshark();
    if (m_isDestroyed) {
        m_currentTimeToRespawn += Time::Delta();
        // Both conditions must hold: the time is up and the wall is out of view, so it does not
        // reappear before the player's eyes. If it is still on screen, the test is repeated each
        // frame.
        if (m_currentTimeToRespawn < m_timeToRespawn || GameLogic::gameCamera()->IsOnScreen3D(m_bounds)) return;
        m_isDestroyed = false;
        ActiveChild(true);
        App::spawnerManager()->OnBrokenWallRespawn(Name());
    } else if (m_changeTextureTime < 1) {
        // The timer counts seconds up to 1, so a fade takes about a second. It stands still while
        // the wall is broken and goes on after the respawn.
        m_changeTextureTime += Time::Delta();
        ChangeRocksTexture(Lerp(m_blendFrom, m_blendTo, m_changeTextureTime));
    }
}

// Tried each frame until there is a player, then never again. The flag keeps the handler from
// being added twice, and is set even when the run has no wereshark.
void BreakWallController::WatchWereshark() {
    if (m_initializedDayState || !GameLogic::player()) return;
    m_initializedDayState = true;
    if (const Handle<WeresharkController> wereshark = GameLogic::GetWeresharkController()) {
        wereshark->OnFinishTransformation += {this, &BreakWallController::OnFinishTransformation};
    }
}

void BreakWallController::OnFinishTransformation() { ActivateBreakWalls(GameLogic::player()->PlayerIsWolf()); }

// Starts a fade towards the new state: true goes from 1 to 0, so a quarter of a second in, the
// blend is 0.75; false goes the other way. The start value is fixed rather than read from the
// rocks, so calling this during a fade jumps to that end first.
void BreakWallController::ActivateBreakWalls(bool value) {
    m_blendFrom = value ? 1 : 0;
    m_blendTo = 1 - m_blendFrom;
    m_changeTextureTime = 0;
}

void BreakWallController::ChangeRocksTexture(float value) {
    for (const Handle<Renderer>& renderer : m_renderers) renderer->OwnMaterial()->SetFloat("_BlendValue", value);
}

// Touches the children only. Switching off this object too would stop the Update that brings the
// wall back.
void BreakWallController::ActiveChild(bool value) {
    for (const Handle<Transform>& child : GetTransform()->Children()) child->GetGameObject()->SetActive(value);
}

// Does not check whether the shark may break the wall; that is for the caller, through
// CanBeDestroyed. A wall already broken ignores further hits, so the event, sound and points come
// once per break. The hit position serves only to place the sound.
void BreakWallController::DestroyWall(Vector3 hitPosition) {
    if (std::exchange(m_isDestroyed, true)) return;
    m_currentTimeToRespawn = 0;
    for (const Handle<RocksExplosion>& burst : m_rocksExplosion) burst->Play();
    // The corpse stands in for the burst, and is used only on walls that have no rocks explosion.
    if (m_rocksExplosion.empty() && m_corpse) ExplodeCorpse();
    ActiveChild(false);
    App::spawnerManager()->OnBreakWall(Name());
    Tarvo::MissionSystem::MissionEventManager::Instance()->FireBreakWallEvent();

    const Area area = AreaTransitionManager::Instance()->currentArea();
    if (Random::Value() < kTextChance) ShowBreakText(area);
    App::soundPlayer()->PlaySoundEffectAtPos(PickImpactSound(), hitPosition);
    // Points need both the player's setting and the main map; elsewhere the wall breaks without
    // them.
    if (GameLogic::player()->m_scoreOnBreakWalls && area == Area::MainMap) {
        GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(kWallPoints, 0, 0, 0, 0, 0);
    }
}

void BreakWallController::ExplodeCorpse() {
    const Vector3 centre = GetTransform()->Position();
    const Handle<GameObject> corpse = Instantiate(m_corpse, centre, GetTransform()->Rotation());
    // Takes on the wall's scale so that the pieces match its size.
    corpse->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
    // One set of timings shared by the deleters of all the pieces.
    const auto fade = New<AutoDeleter::SharedData>(kPieceLifeTime, kPieceFadeTime);
    for (const Handle<Renderer>& piece : corpse->GetComponentsInChildren<Renderer>()) {
        // Flattened to two dimensions before normalising, so a piece's depth does not affect its
        // direction or speed. The velocity and the spin then each draw their own speed between 4
        // and 15.
        const Vector3 outwards = ToVector3(Normalized(ToVector2(piece->WorldBounds().center - centre)));
        const Handle<RigidBody> body = piece->GetGameObject()->GetOrAddComponent<RigidBody>();
        body->SetVelocity(outwards * Random::Range(kPieceMinSpeed, kPieceMaxSpeed));
        body->SetAngularVelocity(outwards * Random::Range(kPieceMinSpeed, kPieceMaxSpeed));
        piece->GetGameObject()->AddComponent<AutoDeleter>()->Initialize(fade);
    }
}
