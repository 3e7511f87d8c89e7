/*
 * Brings the spikes out and in by turns on one timer, by setting the object's scale to full size
 * or to zero. Start works out that full size and the spikes' colour from the shark wearing them,
 * and Update flips between the two phases during play. UseMail depends on the phase Update has
 * set: it takes a bite only while the spikes are out. In the front end the spikes stay at full
 * size and the timer doesn't run.
 */
#include "sharks/equipment/SpikeMail.h"

#include "app/boot/Rozu.h"
#include "app/content/Accessory.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "frontend/sharks/Menu_Shark.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

const Color kNoSpikeColor{0.5f, 0.5f, 0.5f, 1};

bool InFlow(FlowManager::EState state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }

// Searches inactive children too, so a hidden skin still counts. Gives the first one found, or
// null.
Handle<Accessory> SkinOf(const Handle<GameObject>& wearer) {
    if (!wearer) return nullptr;
    for (const Handle<Accessory>& accessory : wearer->GetComponentsInChildren<Accessory>(Inactive::Include)) {
        if (accessory->m_attachType == Accessory::AttachType::skin) return accessory;
    }
    return nullptr;
}

}  // namespace

REGISTER(SpikeMail::SpikeColorByShark) {
    FIELD(sharkType);
    FIELD(skincolor);
}

REGISTER(SpikeMail) {
    FIELD(m_spikeColors);
    FIELD(m_maxActiveTime);
    FIELD(m_maxCoolDownTime);
}

void SpikeMail::Start() {
    m_player = GameLogic::player();
    const Handle<Menu_Shark> display = GetComponentInParent<Menu_Shark>(Inactive::Include);
    // The player's own type counts only in game; elsewhere the menu shark above this object
    // decides, and reef stands in when there is neither.
    const SharkType shark = InFlow(FlowManager::EState::InGame) && m_player ? m_player->SharkType
                            : display                                       ? display->m_sharkType
                                                                            : SharkType::reef;
    const Handle<Accessory> accessory = GetComponent<Accessory>();
    const Accessory::TransformData* placement = accessory ? accessory->GetTransformData(shark) : nullptr;
    // Has to be read before the lines below zero the scale, or the fallback size would be 0 and
    // the spikes would never show.
    m_usingScale = placement ? placement->m_scale : GetTransform()->LocalScale().x;
    if (InFlow(FlowManager::EState::InGame)) GetTransform()->SetLocalScale(kZero3);
    if (InFlow(FlowManager::EState::InFrontEnd)) GetTransform()->SetLocalScale(Vector3(m_usingScale));

    const Color color = SpikeColor(shark);
    Tarvo::RendererMaterialAccessor::Generate(GetComponentsInChildren<Renderer>(Inactive::Include), m_renderers);
    for (const Ref<Tarvo::RendererMaterialAccessor>& renderer : m_renderers)
        renderer->GetMaterial()->SetMainColor(color);
}

// The colour of a worn skin wins over the table by shark type, and grey is used when the type has
// no entry. Outside the game the wearer is taken to be the root of this object's hierarchy.
Color SpikeMail::SpikeColor(SharkType shark) const {
    const Handle<GameObject> wearer = InFlow(FlowManager::EState::InGame) && m_player
                                          ? m_player->GetGameObject()
                                          : GetTransform()->Root()->GetGameObject();
    if (const Handle<Accessory> skin = SkinOf(wearer)) return skin->m_skinColor;
    const auto entry = std::ranges::find(m_spikeColors, shark, &SpikeColorByShark::sharkType);
    return entry == m_spikeColors.end() ? kNoSpikeColor : entry->skincolor;
}

// One timer serves both phases and restarts at each flip. With the default times the spikes are in
// for 7 seconds, out until 12, and in again until 19.
void SpikeMail::Update() {
    if (InFlow(FlowManager::EState::InFrontEnd)) return;
    m_currentTime += Time::Delta();
    if (m_using && m_currentTime >= m_maxActiveTime) {
        m_currentTime = 0;
        m_using = false;
        GetTransform()->SetLocalScale(kZero3);
    } else if (!m_using && m_currentTime >= m_maxCoolDownTime) {
        m_currentTime = 0;
        m_using = true;
        GetTransform()->SetLocalScale(Vector3(m_usingScale));
    }
}

// The biter is given its own velocity reversed, so one moving at (6, 0) gets a jolt of (-6, 0). A
// biter without a movement control or a body isn't pushed, but its bite is still taken.
bool SpikeMail::UseMail(const Handle<GameObject>& biter) {
    if (!m_using) return false;
    const Handle<MovementControl> movement = biter ? biter->GetComponent<MovementControl>() : nullptr;
    const Handle<RigidBody> body = biter ? biter->GetComponent<RigidBody>() : nullptr;
    if (movement && body) movement->ApplyJolt(-body->Velocity(), kJoltTime);
    return true;
}

// Disposes of the material accessors that Start generated.
void SpikeMail::OnDestroy() {
    for (const Ref<Tarvo::RendererMaterialAccessor>& renderer : m_renderers) renderer->Dispose();
}
