#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine
class Accessory;
class AttachPointController;
class InventoryItem;
class SecretSharkBrain;
class SharkRecord;

/// The model of a shark as the menus show it. It wears what the inventory has equipped on that shark, and follows every
/// change. Its templates are "Prefabs/MenuSharks/PF_MenuShark<type>".
class Menu_Shark : public Component {
public:
    using Items = std::vector<Ref<InventoryItem>>;
    using SlotProvider = Callback<int()>;
    using OnAccessoriesAttachedDelegate = Event<>;

    /// For a model that must be ready before its first frame.
    void init(bool enableAttachaccessories);

    /// Without a list, it wears the shark's equipped items. The provider hands out the babies' squad slots.
    void AttachAccessories(const std::optional<Items>& items = std::nullopt, const SlotProvider& slotProvider = {}) {
        AttachAccessoriesTarvo(items, slotProvider);
    }
    void AttachAccessoriesTarvo(const std::optional<Items>& items = std::nullopt,
                                const SlotProvider& slotProvider = {});
    /// Dresses a duel opponent's model.
    void AttachAccessoriesPVP(SharkType sharkType, const std::vector<std::string>& itemIds);

    void RefreshSizeAndSiluetteValues();
    void SharkSize(float level);
    /// Shows the attached skin, or else the shark's own. No shark is drawn as a silhouette in this edition.
    void SetSharkSiluette(bool siluette);
    void SetSharkSkin(const Ref<Material>& material);
    void ResetSkin();
    Handle<Accessory> GetCurrentSkin() const;
    void ActivateSecretSharkBrain(bool active);
    bool IsNoveltyShark() const;
    /// The screen boxes of the parts of the model that the camera draws: with `outline`, a skinned body's bones each
    /// give a box of their own, which follows the outline closely; else each part gives the box round all of it.
    std::vector<Rect> BoxesOnScreen(const Camera& camera, bool outline) const;
    void SetIsNoveltyShark(bool novelty) { IsNoveltySharkTarvo = novelty; }

    SharkType m_sharkType = SharkType::reef;
    Handle<Transform> m_model;
    Handle<Renderer> m_renderer;
    Handle<AttachPointController> m_attachController;
    Ref<Material> m_originalMaterial;
    bool isCheated = false;  // size and skin are left as they are
    bool ingoreSharkSiluette = false;
    bool IsNoveltySharkTarvo = false;
    OnAccessoriesAttachedDelegate OnAccessoriesAttached;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StartTarvo(bool withEventAccessory);
    void RemoveAccessories();
    /// False when the item is not for this shark now.
    bool Attach(const Ref<InventoryItem>& item, const SlotProvider& slotProvider);
    Handle<Accessory> AttachByName(std::string_view itemName);
    void AttachDAZVacuum();
    int CalculatePvpBabySharkSlot() { return pvpBabySharkSlot++; }

    Ref<SharkRecord> m_stats;
    Items mAttachedItems;
    int mEquippingItemsSync = 0;  // the inventory's counter when the accessories were last attached
    Handle<SecretSharkBrain> m_sharkBrain;
    int pvpBabySharkSlot = 0;
    bool inited = false;

    REGISTERED(Menu_Shark, Component);
};
