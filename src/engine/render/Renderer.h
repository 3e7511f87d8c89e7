#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Camera;
class DrawList;
struct Frustum;

/// Anything that is drawn. While it is enabled, each camera that has its layer and sees its bounds asks it to submit.
/// A subclass that overrides OnEnable or OnDisable calls the base's.
///
/// Each material slot shows a shared material until its own material is asked for: that makes a private copy, which
/// later calls return again.
class Renderer : public Component {
public:
    /// The first slot's shared material; the default one when none was given.
    Ref<Material> SharedMaterial() const;
    std::vector<Ref<Material>> SharedMaterials() const;
    /// These drop the private copies of the slots that they set.
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    Ref<Material> OwnMaterial();
    std::vector<Ref<Material>> OwnMaterials();
    /// Shows these in place of the shared ones. One that is not this renderer's copy is copied when next asked for.
    void SetOwnMaterial(Ref<Material> material);
    void SetOwnMaterials(std::vector<Ref<Material>> materials);
    /// The first slot shows its shared material again.
    void DropOwnMaterial();

    int MaterialCount() const;
    /// What a slot is drawn with; makes no copy.
    const Material& ShownMaterial(int slot = 0) const;

    /// A box in the world round all that it draws. It is right with no display and off screen.
    virtual Bounds WorldBounds() const = 0;
    /// A box round a part of what it draws, in a space of its own.
    struct PartBox {
        Bounds box;
        Matrix4 toWorld{1};
    };
    /// Boxes round the parts of what it draws, which together follow its shape more closely than `WorldBounds`
    /// does: one in each bone's space for a skinned mesh, the mesh's own in its object's space for a plain one.
    virtual std::vector<PartBox> PartBoxes() const { return {{WorldBounds()}}; }
    /// Whether it is enabled and some enabled camera sees its bounds. It needs no display.
    bool IsVisible() const;

    /// Adds what it draws for one camera.
    virtual void Submit(DrawList& list) = 0;
    /// An overlay belongs to no camera: it is drawn over all of them, in screen pixels, by sorting order.
    virtual bool IsOverlay() const { return false; }
    /// Lets a renderer be drawn by one camera only, or skip the test of its bounds.
    virtual bool IsSeenBy(const Camera& camera, const Frustum& frustum) const;

    /// Every enabled renderer on an active object.
    static const std::vector<Renderer*>& AllEnabled();

    /// Whether the renderer at that place in `AllEnabled` is scenery well outside the frustum. It touches no object,
    /// which is what lets a level have thousands of them.
    static bool IsDistantScenery(size_t index, const Frustum& frustum);
    static bool IsKnownScenery(size_t index);
    /// The same for the places from block * kSceneryBlock on, a bit for each, at a fraction of the cost when the
    /// whole block is out of sight.
    static uint64_t DistantSceneryInBlock(size_t block, const Frustum& frustum);
    static constexpr size_t kSceneryBlock = 64;
    /// How much larger than its bounds the room is that scenery stays in, swaying.
    static constexpr float kRoomToSway = 1.25f;

    int sortingOrder = 0;
    /// A promise to stay where it is first drawn, give or take some swaying, for as long as it is enabled.
    bool isScenery = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The shader of a slot that was given no material.
    virtual std::string_view DefaultShader() const { return "Standard"; }

private:
    const Ref<Material>& SharedAt(size_t slot) const;
    const Ref<Material>& ShownAt(size_t slot) const;
    Ref<Material> OwnAt(size_t slot);

    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Material>> m_ownMaterials;
    mutable Ref<Material> m_defaultMaterial;
    int m_listIndex = -1;

    REGISTERED(Renderer, Component);
};

}  // namespace engine
