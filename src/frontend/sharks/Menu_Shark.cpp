/*
 * Dresses, sizes and colours a shark model for the menus. Awake finds the attach controller and
 * the stats, and init then does the set-up once: it keeps the plain material, attaches what is
 * worn, and sets size and skin. After that, Update compares the inventory's change counter with
 * its own copy and dresses the model anew when they differ. Dressing first takes off what
 * mAttachedItems lists and then attaches the new items through the controller. A duel opponent
 * goes the same way, with a list of items in place of the inventory.
 */
#include "frontend/sharks/Menu_Shark.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/AttachPointController.h"
#include "frontend/sharks/SecretSharkBrain.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

constexpr float kNoveltyLevelInResults = 8;
constexpr float kVacuumSwitchOffDelay = 0.1f;
// Compared with <= when the jacket is attached, so it depends on the order of the SharkType
// values.
constexpr SharkType kLastSharkWithFlakJacket = SharkType::robo;

// An exclusivity of none lets any shark wear the item; otherwise the shark must match one of the
// two exclusive ids.
bool IsMeantFor(const ShopItem& item, SharkType shark) {
    return item.sharkExclusivityID == SharkType::none || item.sharkExclusivityID == shark ||
           item.sharkEvolvedExclusiveID == shark;
}

// Gives the baby's place in the squad, counted from 0, so the third id gives 2. The result is -1
// when the shark has no row in the squad table or the item is not in its row.
int SquadSlotOf(const std::string& itemId, SharkType shark) {
    const int basicIndex = SharkStats::GetBasicIndex(shark);
    if (basicIndex < 0 || basicIndex >= std::ssize(InventoryManager::sharkSquadOrder)) return -1;
    const auto& squad = InventoryManager::sharkSquadOrder[basicIndex];
    const auto place = std::ranges::find(squad, itemId);
    return place == squad.end() ? -1 : static_cast<int>(place - squad.begin());
}

// The handle is taken by value because the routine outlives its caller. It is tested after the
// wait, since the vacuum may have been destroyed in the meantime.
Routine SwitchOffVortex(Handle<VortexAbysshark> vortex) {
    co_await Seconds(kVacuumSwitchOffDelay);
    if (!vortex) co_return;
    vortex->m_alwaysEnabled = false;
    vortex->OnPlayerDead();
}

}  // namespace

REGISTER(Menu_Shark) {
    FIELD(m_sharkType);
    FIELD(m_model);
    FIELD(m_renderer);
    FIELD(isCheated);
}

void Menu_Shark::Awake() {
    m_attachController = GetComponent<AttachPointController>();
    m_stats = SharkStats::OfRoot()->GetStats(m_sharkType);
    IsNoveltySharkTarvo = IsNoveltyShark();
}

bool Menu_Shark::IsNoveltyShark() const { return SharkStats::IsNoveltyShark(m_sharkType); }

void Menu_Shark::Start() {
    init(true);
    if (ingoreSharkSiluette) SetSharkSiluette(false);
}

void Menu_Shark::init(bool enableAttachaccessories) {
    // The flag is set before the set-up begins, so Start does not dress a model again that was
    // already prepared through init.
    if (!std::exchange(inited, true)) StartTarvo(enableAttachaccessories);
}

void Menu_Shark::StartTarvo(bool withEventAccessory) {
    // Must be read before anything is attached: ResetSkin goes back to this material, so it has to
    // be the one from before any skin.
    m_originalMaterial = m_renderer->SharedMaterial();
    // The vacuum is not entered in mAttachedItems, so the AttachAccessories call that follows does
    // not take it off again.
    if (withEventAccessory && GameEventsManagersController::Instance()->UseVacuum()) AttachDAZVacuum();
    AttachAccessories();
    RefreshSizeAndSiluetteValues();
    m_sharkBrain = GetComponent<SecretSharkBrain>();
    ActivateSecretSharkBrain(false);
}

void Menu_Shark::Update() {
    if (InventoryManager::mEquippingItemsSync == mEquippingItemsSync) return;
    // The counters stay different while an event is played, so a change made during it is still
    // picked up afterwards.
    if (GameEventsManagersController::Instance()->IsPlayingGameEvent) return;
    AttachAccessories();
    if (const Handle<UIMenu_Main> menu = UIMenu_Main::Current()) menu->OnTryRefreshRemoveAllButton();
}

void Menu_Shark::AttachAccessoriesPVP(SharkType /*sharkType*/, const std::vector<std::string>& itemIds) {
    // Passing false keeps the event vacuum off the opponent, and an init(true) that comes later
    // from Start then has no effect.
    init(false);
    Items items;
    for (const std::string& id : itemIds) {
        const Ref<ShopItem> shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(id);
        if (!shopItem) continue;
        const Ref<InventoryItem>& item = items.emplace_back(New<InventoryItem>());
        item->m_name = id;
        item->m_shopItem = shopItem;
        item->m_quantity = 1;
        item->m_ItemType = shopItem->itemtype;
    }
    // The provider is asked for babies only. On a fresh model, a list of hat, baby, glasses, baby
    // gives the two babies slots 0 and 1.
    AttachAccessories(items, {this, &Menu_Shark::CalculatePvpBabySharkSlot});
}

void Menu_Shark::AttachAccessoriesTarvo(const std::optional<Items>& items, const SlotProvider& slotProvider) {
    if (!m_attachController) return;
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // The old items must go first, because most are removed by attach type: done later, this would
    // take off the new ones.
    RemoveAccessories();
    bool handledAny = false;
    // An empty list attaches nothing here, whereas no list at all means the items equipped in the
    // inventory.
    for (const Ref<InventoryItem>& item : items ? *items : inventory.GetEquippedItems(m_sharkType)) {
        handledAny |= Attach(item, slotProvider);
    }

    if (inventory.GetItemQuantity("Flak Jacket") > 0 && m_sharkType <= kLastSharkWithFlakJacket &&
        !m_stats->m_progress.playLocked && GameEventsManagersController::Instance()->IsPlayingGameEvent) {
        AttachByName("Flak Jacket");
    }
    if (handledAny) OnAccessoriesAttached();
    // Marks this state of the inventory as shown, so that Update does nothing until the counter
    // moves again.
    mEquippingItemsSync = InventoryManager::mEquippingItemsSync;
}

void Menu_Shark::RemoveAccessories() {
    // The list is emptied as it is taken, ready for the next round. Babies are removed by name
    // since several can be worn together, the rest by their type. The caller must have checked
    // that there is a controller.
    for (const Ref<InventoryItem>& item : std::exchange(mAttachedItems, {})) {
        const Accessory::AttachType type = Rozu::_Instance->_ShopManager->GetAccessoryAttachType(item->m_shopItem);
        if (type == Accessory::AttachType::secondaryBaby) {
            m_attachController->RemoveSecondaryBaby(item->m_name);
        } else {
            m_attachController->RemoveAttachment(type);
        }
    }
}

bool Menu_Shark::Attach(const Ref<InventoryItem>& item, const SlotProvider& slotProvider) {
    const Ref<ShopItem>& shopItem = item->m_shopItem;
    const Handle<Accessory> source = shopItem ? Rozu::_Instance->_ShopManager->GetAccessoryPrefab(shopItem) : nullptr;
    if (!source) return false;
    // The shop id goes on the template as well as on the worn copy. SetSharkSiluette needs it to
    // find the shop item of a skin.
    source->m_shopItemId = shopItem->id;

    Handle<Accessory> worn;
    if (source->m_attachType == Accessory::AttachType::secondaryBaby) {
        const int slot = slotProvider ? slotProvider() : SquadSlotOf(shopItem->id, m_sharkType);
        worn = m_attachController->EquipSecondaryBaby(m_sharkType, source, slot);
    } else {
        // While the vacuum is in use only babies get on the shark; other items count as not meant
        // for it.
        if (!IsMeantFor(*shopItem, m_sharkType) || GameEventsManagersController::Instance()->UseVacuum()) return false;
        worn = m_attachController->SpawnAttachment(m_sharkType, source);
    }
    if (worn) {
        worn->m_shopItemId = shopItem->id;
        if (std::ranges::find(mAttachedItems, item) == mAttachedItems.end()) mAttachedItems.push_back(item);
    }
    // Also true when the controller returned nothing, so OnAccessoriesAttached can fire although
    // this item was not put on.
    return true;
}

// Skips the exclusivity test and leaves mAttachedItems alone, so RemoveAccessories knows nothing
// of what is attached here. Gives null when the item, its template or the attachment is missing.
Handle<Accessory> Menu_Shark::AttachByName(std::string_view itemName) {
    ShopManager& shop = *Rozu::_Instance->_ShopManager;
    const Ref<ShopItem> item = shop.GetItemFromName(itemName);
    const Handle<Accessory> source = item ? shop.GetAccessoryPrefab(item) : nullptr;
    const Handle<Accessory> worn = source ? m_attachController->SpawnAttachment(m_sharkType, source) : nullptr;
    if (worn) worn->m_shopItemId = item->id;
    return worn;
}

void Menu_Shark::AttachDAZVacuum() {
    if (!m_attachController) return;
    if (const Handle<Accessory> vacuum = AttachByName("DAZ Vacuum")) {
        if (const auto vortex = vacuum->GetComponent<VortexAbysshark>()) StartRoutine(SwitchOffVortex(vortex));
    }
    mEquippingItemsSync = InventoryManager::mEquippingItemsSync;
}

void Menu_Shark::RefreshSizeAndSiluetteValues() {
    if (isCheated) return;
    SetSharkSiluette(false);
    SharkSize(1);
}

// Turns a level into a length in metres and that into a scale. With 10 levels, a range of 2 to 6
// metres and a model built 4 metres long, level 1 gives a share of 0.1, 2.4 metres and a scale of
// 0.6. Levels beyond the last one stay at the greatest size. Novelty sharks ignore the level
// passed in.
void Menu_Shark::SharkSize(float level) {
    if (IsNoveltyShark()) {
        level = Rozu::_FlowManager->State == FlowManager::EState::ResultsScreen ? kNoveltyLevelInResults : 1;
    }
    const float share = level / static_cast<float>(m_stats->maxNumLevels());
    const float metres = Lerp(m_stats->sizeMetresMin(), m_stats->sizeMetresMax(), Clamp01(share));
    m_model->SetLocalScale(Vector3(metres / m_stats->actualModelSizeMetres()));
}

void Menu_Shark::SetSharkSiluette(bool /*siluette*/) {
    const Handle<Accessory> skin = GetCurrentSkin();
    if (!skin) return ResetSkin();
    SetSharkSkin(skin->m_skinMaterial);
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(skin->m_shopItemId);
    // Only editable skins carry colours of their own; others keep those of their material.
    if (!item || !item->m_isEditableSkin) return;
    m_attachController->SetSkinColor("_ColorR", item->SkinColor1());
    m_attachController->SetSkinColor("_ColorG", item->SkinColor2());
    m_attachController->SetSkinColor("_ColorB", item->SkinColor3());
}

void Menu_Shark::SetSharkSkin(const Ref<Material>& material) { m_renderer->SetSharedMaterial(material); }

void Menu_Shark::ResetSkin() {
    // Before the set-up has stored a material there is nothing to go back to, and the renderer
    // keeps what it has.
    if (m_originalMaterial) SetSharkSkin(m_originalMaterial);
}

Handle<Accessory> Menu_Shark::GetCurrentSkin() const {
    return m_attachController ? m_attachController->GetAttachedSkin() : nullptr;
}

void Menu_Shark::ActivateSecretSharkBrain(bool active) {
    if (m_sharkBrain) m_sharkBrain->SetEnabled(active);
}

// The boxes are neither merged nor sorted and may overlap. Parts that are switched off or on a
// layer the camera does not draw give none, nor does a part for which the camera finds no box on
// the screen.
std::vector<Rect> Menu_Shark::BoxesOnScreen(const Camera& camera, bool outline) const {
    std::vector<Rect> boxes;
    for (const Handle<MeshRenderer>& part : GetComponentsInChildren<MeshRenderer>()) {
        if (!part->IsActiveAndEnabled() || !camera.SeesLayer(part->GetGameObject()->Layer())) continue;
        if (const Handle<SkinnedMeshRenderer> skinned = part.As<SkinnedMeshRenderer>(); skinned && outline) {
            std::ranges::copy(skinned->ScreenBoxesOfBones(camera), std::back_inserter(boxes));
            continue;
        }
        for (const Renderer::PartBox& each : part->PartBoxes()) {
            if (const std::optional<Rect> box = camera.ScreenBoxOf(each.box, each.toWorld)) boxes.push_back(*box);
        }
    }
    return boxes;
}
