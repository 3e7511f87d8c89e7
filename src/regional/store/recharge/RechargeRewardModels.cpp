/*
 * Builds the still models that stand for a recharge reward. Each Create function loads a template,
 * copies it under the given parent, switches off behaviour that would act on the screen, places
 * the copy by the reward's numbers and puts it on the screen layer. A missing template ends that
 * path at once with a null handle, so the later steps can rely on a copy. Nothing is kept between
 * calls: the handle goes to the caller.
 */
#include "regional/store/recharge/RechargeRewardModels.h"

#include "app/utilities/UtilLoading.h"
#include "creatures/effects/Splasher.h"
#include "creatures/props/EelPartFollow.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Layers.h"
#include "engine/resources/Resources.h"
#include "frontend/sharks/Menu_Shark.h"
#include "regional/store/RechargeRewardInfo.h"
#include "run/abilities/AtomicBreathAbility.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "sharks/SharkType.h"
#include "sharks/abilities/VoidMouthAbility.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/equipment/VortexAbysshark.h"

namespace QRV::RechargeRewardModels {
namespace {

constexpr const char* kScreenLayer = "UI";  // the only layer that the screens' camera draws
constexpr const char* kLaserName = "laser-stun-blue-large";
constexpr float kSmallestParticle = 0.1f;
constexpr float kLargestParticle = 0.2f;

// Does nothing for a null handle, so callers can pass a component lookup straight in, whether or
// not the model has that component.
template <class T>
void SwitchOff(const Handle<T>& component) {
    if (component) component->SetEnabled(false);
}

// Null when the template does not load; each Create function tests for this before it touches the
// copy.
Handle<GameObject> Copy(std::string_view path, const Handle<Transform>& parent) {
    const Handle<GameObject> source = Resources::Load<GameObject>(path);
    return source ? Instantiate(source, parent) : nullptr;
}

void PutOnScreenLayer(const Handle<GameObject>& copy) {
    const int layer = Layers::NameToLayer(kScreenLayer);
    copy->SetLayer(layer);
    // A layer belongs to one object and is not inherited from its parent. Inactive parts get it
    // too, or one switched on later would be missing from the screen.
    for (const Handle<Transform>& part : copy->GetComponentsInChildren<Transform>(Inactive::Include)) {
        part->GetGameObject()->SetLayer(layer);
    }
}

void Place(const Handle<GameObject>& copy, const RechargeRewardInfo& reward, float scale) {
    const Handle<Transform> transform = copy->GetTransform();
    // The caller's scale multiplies the reward's: an m_itemScale of 2 with a scale of 1.5 gives 3
    // on each axis. The position is not multiplied.
    transform->SetLocalScale(Vector3(reward.m_itemScale * scale));
    transform->SetLocalPosition(reward.m_itemPosition);
}

void StillSharkBehaviour(const Handle<GameObject>& copy) {
    SwitchOff(copy->GetComponent<Tarvo::Player>());
    SwitchOff(copy->GetComponent<PlayerMovementControl>());
    for (const Handle<Tarvo::AtomicBreathAbility>& breath :
         copy->GetComponentsInChildren<Tarvo::AtomicBreathAbility>()) {
        SwitchOff(breath);
    }
    SwitchOff(copy->GetComponent<VoidMouthAbility>());
    SwitchOff(copy->GetComponent<VortexAbysshark>());
    if (const Handle<EelPartFollow> eel = copy->GetComponentInChildren<EelPartFollow>()) {
        SwitchOff(eel);
        // Disabling the component does not hide its root object, so that object is deactivated as
        // well; a follower without a root is accepted.
        if (eel->root()) eel->root()->GetGameObject()->SetActive(false);
    }
}

}  // namespace

std::string AccessoryPath(std::string_view key) { return "Prefabs/Accessories/PF_" + Text::Replace(key, " ", ""); }

Handle<GameObject> CreatePlayerShark(SharkType shark, const RechargeRewardInfo& reward,
                                     const Handle<Transform>& parent) {
    const Handle<GameObject> copy = Copy(Util::GetPlayerSharkResourcePath(shark), parent);
    if (!copy) return nullptr;
    StillSharkBehaviour(copy);
    Place(copy, reward, 1);
    // The laser is optional. When found, it moves to its parent's origin, and its particles take
    // their own factor, apart from the reward's scale.
    if (const Handle<Transform> laser = copy->GetTransform()->FindDescendant(kLaserName)) {
        laser->SetLocalPosition(Vector3(0));
        ScaleParticles(laser->GetGameObject(), kLaserParticleScale);
    }
    PutOnScreenLayer(copy);
    return copy;
}

Handle<GameObject> CreateMenuShark(SharkType shark, const RechargeRewardInfo& reward, float scale,
                                   const Handle<Transform>& parent) {
    const Handle<GameObject> copy = Copy(Util::GetSharkResourcePath(shark), parent);
    if (!copy) return nullptr;
    SwitchOff(copy->GetComponent<Menu_Shark>());
    Place(copy, reward, scale);
    PutOnScreenLayer(copy);
    return copy;
}

Handle<GameObject> CreateAccessory(const RechargeRewardInfo& reward, bool isPet, float scale,
                                   const Handle<Transform>& parent) {
    const Handle<GameObject> copy = Copy(AccessoryPath(reward.m_itemKey), parent);
    if (!copy) return nullptr;
    if (isPet) {
        SwitchOff(copy->GetComponent<BabyShark>());
        SwitchOff(copy->GetComponent<Splasher>());
    }
    Place(copy, reward, scale);
    if (!isPet) copy->GetTransform()->SetLocalEulerAngles(reward.m_itemRotation);
    PutOnScreenLayer(copy);
    return copy;
}

void ScaleParticles(const Handle<GameObject>& object, float factor) {
    const std::vector<Handle<ParticleSystem>> systems =
        object->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    for (const Handle<ParticleSystem>& system : systems) {
        // A size of its own replaces the scaled one: the glow stays visible at any scale of the shark.
        system->startSize = Random::Range(kSmallestParticle, kLargestParticle);
        system->startSpeed *= factor;
        system->startRotation *= factor;
        const Handle<Transform> transform = system->GetTransform();
        transform->SetLocalScale(transform->LocalScale() * factor);
    }
    // Has to follow the loop: if the object carries a particle system itself, the loop has already
    // multiplied its scale, and this fixed value replaces the product. With a factor of 0.3, a
    // scale of 2 becomes 0.6 in the loop and ends at 0.3. Without particle systems the scale is
    // left alone.
    if (!systems.empty()) object->GetTransform()->SetLocalScale(Vector3(factor));
}

}  // namespace QRV::RechargeRewardModels
