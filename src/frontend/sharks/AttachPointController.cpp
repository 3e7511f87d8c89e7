/*
 * Hangs accessories, skins and baby sharks on a shark model, in the menus as well as in a run.
 * Awake resolves the named attach points and has to run before anything is spawned.
 * AttachAccessories chooses the prefabs and passes each to SpawnAttachment, which sends skins to
 * SpawnSkin and places the rest on a bone or an attach point. What gets registered in
 * m_attachedAccessories can later be taken off by type through RemoveAttachment, while secondary
 * babies live in numbered slots of their own. A skin also changes the model's material and scale,
 * and that scale is remembered so that it can be undone.
 */
#include "frontend/sharks/AttachPointController.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/FishMovementControl.h"
#include "creatures/effects/Splasher.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/sharks/Menu_Shark.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/eating/Eater.h"
#include "run/effects/AttachedChildDecoration.h"
#include "sharks/abilities/Impaler.h"
#include "sharks/companions/BabyShark.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

using AttachType = Accessory::AttachType;

constexpr int kSharkLayer = 8;
constexpr Vector4 kDevadaCutPlane{0, 0, 1.73f, 0};

// Both kinds of baby share one key, so a primary baby uses the secondary baby's attach point and
// the same entry in m_attachedAccessories.
AttachType KeyOf(AttachType type) { return type == AttachType::primaryBaby ? AttachType::secondaryBaby : type; }

bool IsInMenus() {
    const FlowManager::EState state = Rozu::_FlowManager->State;
    return state == FlowManager::EState::InFrontEnd || state == FlowManager::EState::ResultsScreen;
}

/// What makes a baby swim and bite.
std::array<Handle<Component>, 6> BehavioursOf(const Accessory& baby) {
    return {baby.GetComponent<RigidBody>(),
            baby.GetComponent<BabyShark>(),
            baby.GetComponent<Splasher>(),
            baby.GetComponent<Eater>(),
            baby.GetComponent<FishMovementControl>(),
            baby.GetComponentInChildren<Impaler>()};
}

/// A shark without a placement of its own gets the plain one.
Accessory::TransformData PlacementOn(SharkType shark, Accessory& accessory) {
    const Accessory::TransformData* placement = accessory.GetTransformData(shark);
    return placement ? *placement : Accessory::TransformData{};
}

}  // namespace

REGISTER(AttachPoint) {
    FIELD(m_attachPointName);
    FIELD(m_parentName);
}

REGISTER(AttachPointController) {
    OPTIONAL_FIELD(m_model);
    OPTIONAL_FIELD(m_skinRenderer);
    FIELD(m_attachPointHat);
    FIELD(m_attachPointGlasses);
    FIELD(m_attachPointNeck);
    FIELD(m_attachPointDorsalFin);
    FIELD(m_attachPointBody);
    FIELD(m_attachPointFace);
    FIELD(m_attachPointBelly);
    FIELD(m_attachPointBody2);
    FIELD(m_attachPointSecondaryBaby);
    FIELD(m_ApplySkins);
}

void AttachPointController::Awake() {
    // The model has to be settled first, since the renderer search and the secondary baby's parent
    // name below both depend on it.
    if (!m_model) m_model = GetGameObject();
    if (!m_skinRenderer) m_skinRenderer = m_model->GetComponentInChildren<Renderer>(Inactive::Include);
    // The parent name is filled in before the loop because InitPoint reads it to move the point
    // under the model.
    m_attachPointSecondaryBaby.m_parentName = m_model->Name();
    for (AttachPoint* point :
         {&m_attachPointHat, &m_attachPointGlasses, &m_attachPointNeck, &m_attachPointDorsalFin, &m_attachPointBody,
          &m_attachPointFace, &m_attachPointBelly, &m_attachPointBody2, &m_attachPointSecondaryBaby}) {
        InitPoint(*point);
    }
    m_menuShark = GetComponent<Menu_Shark>();
}

// Finds the point by name and, if a parent is named and found, moves the point beneath it. A point
// that is not found keeps a null transform, and SpawnAttachment then refuses accessories for it.
void AttachPointController::InitPoint(AttachPoint& point) const {
    point.m_transform = Util::FindSubObjectRecursive(GetTransform(), point.m_attachPointName);
    if (!point.m_transform || point.m_parentName.empty()) return;
    if (const auto parent = Util::FindSubObjectRecursive(GetTransform(), point.m_parentName)) {
        point.m_transform->SetParent(parent);
    }
}

const AttachPoint* AttachPointController::GetAttachPoint(AttachType attachType) const {
    // The array is indexed by the numeric value of AttachType, so its order must match the enum. A
    // type outside the range, as a skin may be, gives null.
    const AttachPoint* const points[] = {&m_attachPointHat,       &m_attachPointGlasses, &m_attachPointNeck,
                                         &m_attachPointDorsalFin, &m_attachPointBody,    &m_attachPointFace,
                                         &m_attachPointBelly,     &m_attachPointBody2,   &m_attachPointSecondaryBaby};
    const int index = static_cast<int>(KeyOf(attachType));
    return index >= 0 && index < std::ssize(points) ? points[index] : nullptr;
}

void AttachPointController::AttachAccessories(SharkType sharkType) {
    const auto events = GameEventsManagersController::Instance();
    // An event that forbids equipment leaves the shark bare. One that uses the vacuum spawns that
    // item alone, in place of the player's own accessories, and any other case falls through to
    // the inventory.
    if (events->IsPlayingGameEvent && !events->CanUseEquipment()) return;
    if (events->IsPlayingGameEvent && events->UseVacuum()) {
        const Ref<ShopItem> vacuum = Rozu::_Instance->_ShopManager->GetItemFromName("DAZ Vacuum");
        SpawnAttachment(sharkType, ShopManager::GetAccessoryPrefab(vacuum));
        return;
    }
    for (const Handle<GameObject>& source : Rozu::_Instance->_InventoryManager->GetInGameAccessoryRefs()) {
        SpawnAttachment(sharkType, source);
    }
}

void AttachPointController::SpawnAttachment(SharkType sharkType, const Handle<GameObject>& source) {
    const Handle<Accessory> original = source ? source->GetComponent<Accessory>() : nullptr;
    // A spawned accessory implies that original was not null, because the other overload returns
    // null for an empty source; that makes reading its id here valid.
    if (const auto spawned = SpawnAttachment(sharkType, original)) spawned->m_shopItemId = original->m_shopItemId;
}

Handle<Accessory> AttachPointController::SpawnAttachment(SharkType sharkType, const Handle<Accessory>& source) {
    // The comparison relies on the order of SharkType: megalodon itself can still wear a flak
    // jacket, and the types after it cannot.
    if (!source || (source->m_isFlakJacket && sharkType > SharkType::megalodon)) return nullptr;
    if (source->m_attachType == AttachType::skin) return m_ApplySkins ? SpawnSkin(source) : nullptr;
    const AttachPoint* point = GetAttachPoint(source->m_attachType);
    if (!point || !point->m_transform) return nullptr;

    const Accessory::TransformData placement = PlacementOn(sharkType, *source);
    // A bone named in the placement takes precedence; if no name is given or the bone is not
    // found, the attach point's transform is the parent.
    const Handle<Transform> bone =
        placement.m_boneToAttach.empty() ? nullptr : GetTransform()->FindDescendant(placement.m_boneToAttach);
    const Handle<Accessory> accessory = Instantiate(source, bone ? bone : point->m_transform);
    accessory->m_shopItemId = source->m_shopItemId;
    const Handle<Transform> transform = accessory->GetTransform();
    const bool isBaby = accessory->m_attachType == AttachType::primaryBaby;
    // A primary baby takes its position from the shark's record, so the position in its placement
    // is ignored, though rotation and scale below still come from there.
    Vector3 position = isBaby ? SharkStats::OfRoot()->GetStats(sharkType)->m_babySharkPivot() : placement.m_pos;

    if (IsInMenus() || m_menuShark) {
        // Outside the menus and without a Menu_Shark, ordinary accessories are not registered, so
        // RemoveAttachment does not find them. Flak jackets are not registered in either case.
        if (!accessory->m_isFlakJacket) RegisterAccessory(accessory);
        Tarvo::TarvoUtilities::SetLayerRecursive(transform,
                                                 m_menuShark ? m_skinRenderer->GetGameObject()->Layer() : kSharkLayer);
        // In the menus a baby is only for show, so the parts that would make it swim and bite are
        // removed.
        if (isBaby) std::ranges::for_each(BehavioursOf(*accessory), DestroyImmediate);
    } else if (isBaby) {
        // In a run the baby keeps its behaviours and starts at local depth 0, whatever the pivot
        // says.
        position.z = 0;
    }
    transform->SetLocalPosition(position);
    transform->SetLocalEulerAngles(placement.m_rot);
    transform->SetLocalScale(Vector3(placement.m_scale));
    CheckChangeShaderForDevada(sharkType, accessory);
    return accessory;
}

// Puts a skin on the whole model: decoration and material first, then colours, then scale. Unlike
// other accessories, the skin is registered in a run too, which GetAttachedSkin relies on.
Handle<Accessory> AttachPointController::SpawnSkin(const Handle<Accessory>& source) {
    const Handle<Accessory> skin = Instantiate(source, GetTransform());
    skin->GetTransform()->SetLocalPosition(kZero3);
    skin->m_shopItemId = source->m_shopItemId;
    if (const auto decoration = skin->GetComponent<AttachedChildDecoration>()) decoration->Attach(m_model);
    m_skinRenderer->SetSharedMaterial(skin->m_skinMaterial);

    if (skin->m_editableSkinColor && !skin->m_shopItemId.empty()) {
        // The renderers are gathered before the colours are set, because SetSkinColor paints the
        // decorations from this list along with the body.
        for (const auto& renderer : skin->GetComponentsInChildren<Renderer>()) m_skinDecoRenderer.push_back(renderer);
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(skin->m_shopItemId)) {
            SetSkinColor("_ColorR", item->SkinColor1());
            SetSkinColor("_ColorG", item->SkinColor2());
            SetSkinColor("_ColorB", item->SkinColor3());
        } else {
            Debug::LogError("ShopIten not found for id: " + skin->m_shopItemId);
        }
    }

    // The earlier skin's factor has to go before the new one is measured, or the two would
    // multiply: a model at 1 with skins of 1.2 and then 1.5 would end at 1.8 instead of 1.5.
    UndoSkinScale();
    const Handle<Transform> model = m_model->GetTransform();
    // Keeps the scale before and after, for UndoSkinScale to compare and restore.
    m_skinScaleChange.emplace(model->LocalScale(), model->LocalScale() * skin->m_skinScale);
    model->SetLocalScale(m_skinScaleChange->second);
    RegisterAccessory(skin);
    return skin;
}

/// A scale that was set since the skin went on does not hold its factor any more.
void AttachPointController::UndoSkinScale() {
    // The exchange empties the record, so a second call does nothing. If a skin took the model
    // from 2 to 3 and it is still at 3, it returns to 2; if other code has since set 4, it stays
    // at 4.
    const auto change = std::exchange(m_skinScaleChange, std::nullopt);
    const Handle<Transform> model = m_model->GetTransform();
    if (change && model->LocalScale() == change->second) model->SetLocalScale(change->first);
}

Handle<Accessory> AttachPointController::EquipSecondaryBaby(SharkType shark, const Handle<Accessory>& source,
                                                            int slotIndex) {
    // The slot index is checked against m_secondaryBabies here, before it is used for that array
    // and for the squad pivots.
    if (!source || slotIndex < 0 || slotIndex >= std::ssize(m_secondaryBabies)) return nullptr;
    const Handle<Accessory> baby = Instantiate(source, m_attachPointSecondaryBaby.m_transform);
    baby->m_shopItemId = source->m_shopItemId;
    for (const Handle<Component>& behaviour : BehavioursOf(*baby)) Destroy(behaviour);
    m_secondaryBabies[slotIndex] = baby;

    const Accessory::TransformData placement = PlacementOn(shark, *baby);
    const Handle<Transform> transform = baby->GetTransform();
    // The slot's pivot and the baby's own offset add up: a pivot of (1, 0, 0) with an offset of
    // (0, 0.5, 0) gives (1, 0.5, 0).
    transform->SetLocalPosition(SharkStats::OfRoot()->GetStats(shark)->m_sharkSquadPivots()[slotIndex] +
                                placement.m_pos);
    // These are not the local angles that SpawnAttachment sets, so the parent's rotation does not
    // add to them.
    transform->SetEulerAngles(placement.m_rot);
    transform->SetLocalScale(Vector3(placement.m_scale));
    Tarvo::TarvoUtilities::SetLayerRecursive(transform, m_skinRenderer->GetGameObject()->Layer());
    return baby;
}

std::string AttachPointController::RemoveSecondaryBaby(std::string_view name) {
    for (Handle<Accessory>& baby : m_secondaryBabies) {
        // Only the first slot with this id is emptied, so of two equal babies one stays.
        if (!baby || baby->m_shopItemId != name) continue;
        std::string removed = baby->m_shopItemId;
        // The slot is cleared before the object is destroyed, so the array does not keep a handle
        // to it.
        DestroyImmediate(std::exchange(baby, nullptr)->GetGameObject());
        return removed;
    }
    return {};
}

std::string AttachPointController::RemoveAttachment(AttachType attachType) {
    const Handle<GameObject> attached = m_attachedAccessories[KeyOf(attachType)];
    if (!attached) return {};
    // The id is copied out first, because the accessory that holds it is destroyed below.
    std::string id = attached->GetComponent<Accessory>()->m_shopItemId;
    if (attachType == AttachType::skin) {
        // A skin has to give back the scale and the menu shark's look, and its decoration
        // renderers are dropped from the list because they belong to the object about to be
        // destroyed.
        UndoSkinScale();
        if (m_menuShark) m_menuShark->ResetSkin();
        m_skinDecoRenderer.clear();
    }
    DestroyImmediate(attached);
    return id;
}

void AttachPointController::RegisterAccessory(const Handle<Accessory>& accessory) {
    // A new accessory of the same type replaces the entry but does not destroy the old object; a
    // caller that wants it gone has to use RemoveAttachment first.
    m_attachedAccessories[KeyOf(accessory->m_attachType)] = accessory->GetGameObject();
}

Handle<Accessory> AttachPointController::GetAttachedSkin() const {
    const auto found = m_attachedAccessories.find(AttachType::skin);
    return found != m_attachedAccessories.end() && found->second ? found->second->GetComponent<Accessory>() : nullptr;
}

void AttachPointController::SetSkinColor(PropertyId property, Color color) {
    m_skinRenderer->OwnMaterial()->SetColor(property, color);
    for (const Handle<Renderer>& decoration : m_skinDecoRenderer) {
        // Decorations that no longer exist are skipped, as the list can outlast them.
        if (decoration) decoration->OwnMaterial()->SetColor(property, color);
    }
}

Color AttachPointController::GetSkinColor(PropertyId property) const {
    return m_skinRenderer->ShownMaterial().GetColor(property);
}

void AttachPointController::CheckChangeShaderForDevada(SharkType sharkType, const Handle<Accessory>& accessory) {
    // For sharks other than devada the renderer is null and the accessory keeps its material
    // unchanged.
    const auto renderer = sharkType == SharkType::devada ? accessory->GetComponentInChildren<Renderer>() : nullptr;
    if (!renderer) return;
    // The cut-out is set on the renderer's own material, so that the same accessory on other
    // sharks is not cut as well.
    const Ref<Material> material = renderer->OwnMaterial();
    material->EnableKeyword("CUT_OUT");
    material->SetFloat("_EnableCutOut", 1);
    material->SetVector("_PlanePosition", kDevadaCutPlane);
}
