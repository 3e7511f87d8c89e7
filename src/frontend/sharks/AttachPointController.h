#pragma once

#include <map>

#include "app/content/Accessory.h"
#include "engine/render/Material.h"

class Menu_Shark;

/// A named place on a shark's model where things are hung.
struct AttachPoint {
    std::string m_attachPointName;
    std::string m_parentName;  // when set, the point is first moved under this descendant
    Handle<Transform> m_transform;

    REGISTERED_STRUCT(AttachPoint);
};

/// Puts accessories, skins and baby sharks on a shark's model, in the menus and in a run. It remembers one object for
/// each attach type, so that the menus can take it off again. Its defaults suit the shark family of models.
class AttachPointController : public Component {
public:
    using AttachType = Accessory::AttachType;

    /// Dresses the shark for a run.
    void AttachAccessories(SharkType sharkType);
    /// Nothing for a missing template, or for one that this shark cannot wear.
    Handle<Accessory> SpawnAttachment(SharkType sharkType, const Handle<Accessory>& source);
    /// This form also passes on the template's shop id.
    void SpawnAttachment(SharkType sharkType, const Handle<GameObject>& source);
    /// For display only.
    Handle<Accessory> EquipSecondaryBaby(SharkType shark, const Handle<Accessory>& source, int slotIndex);
    /// These two give the shop id of what they removed, or an empty text.
    std::string RemoveSecondaryBaby(std::string_view name);
    std::string RemoveAttachment(AttachType attachType);

    const AttachPoint* GetAttachPoint(AttachType attachType) const;
    Handle<Accessory> GetAttachedSkin() const;
    void SetSkinColor(PropertyId property, Color color);
    Color GetSkinColor(PropertyId property) const;

    Handle<GameObject> m_model;       // defaults to this object
    Handle<Renderer> m_skinRenderer;  // defaults to the model's
    std::vector<Handle<Renderer>> m_skinDecoRenderer;
    AttachPoint m_attachPointHat{"AttachHat", {}, {}};
    AttachPoint m_attachPointGlasses{"AttachGlasses", {}, {}};
    AttachPoint m_attachPointNeck{"AttachNeck", {}, {}};
    AttachPoint m_attachPointDorsalFin{"AttachDorsalFin", {}, {}};
    AttachPoint m_attachPointBody{"AttachBody", {}, {}};
    AttachPoint m_attachPointFace{"AttachFace", {}, {}};
    AttachPoint m_attachPointBelly{"AttachBelly", {}, {}};
    AttachPoint m_attachPointBody2{"AttachBody2", {}, {}};
    AttachPoint m_attachPointSecondaryBaby{"AttachBaby", {}, {}};
    std::map<AttachType, Handle<GameObject>> m_attachedAccessories;  // a primary baby is under `secondaryBaby`
    std::array<Handle<Accessory>, 4> m_secondaryBabies;
    Handle<Menu_Shark> m_menuShark;
    bool m_ApplySkins = true;

private:
    void Awake() override;
    void InitPoint(AttachPoint& point) const;
    Handle<Accessory> SpawnSkin(const Handle<Accessory>& source);
    void RegisterAccessory(const Handle<Accessory>& accessory);
    void UndoSkinScale();
    static void CheckChangeShaderForDevada(SharkType sharkType, const Handle<Accessory>& accessory);

    /// The model's scale before and after the worn skin changed it.
    std::optional<std::pair<Vector3, Vector3>> m_skinScaleChange;

    REGISTERED(AttachPointController, Component);
};
