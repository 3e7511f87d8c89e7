#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Frustum;

/// A few meshes and the many places, in some object's space, that copies of them stand in: the plants and rocks
/// scattered over a sea floor. It is made once and then only read, and clones of the renderer that draws it share it.
class ScatteredCopies : public Asset {
public:
    /// A mesh with the materials of its sub-meshes, as a `MeshRenderer`'s.
    struct Variant {
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;
    };
    struct Place {
        Matrix4 toObject;
        uint32_t variant;
    };

    /// A slot with no material shows the default one of `shader`, as a renderer's does.
    void SetVariants(std::vector<Variant> variants, std::string_view shader = "Standard");
    /// As a child object would stand at that place, turned and scaled so.
    void AddPlace(const Vector3& position, const Quaternion& rotation, const Vector3& scale, uint32_t variant);

    std::vector<Variant> variants;
    std::vector<Place> places;

    REGISTERED(ScatteredCopies, Asset);
};

/// Draws scattered copies. Each place is seen, left out, sorted and drawn just as a `MeshRenderer` of its own standing
/// there would be, at a small share of the memory of an object for each. The places stay where they are.
class ScatterRenderer : public Renderer {
public:
    /// Its shared materials are those of the first variant.
    void SetCopies(Ref<ScatteredCopies> copies);
    const ScatteredCopies& Copies() const { return *m_copies; }

    size_t PlaceCount() const { return m_copies ? m_copies->places.size() : 0; }
    const ScatteredCopies::Variant& VariantAt(size_t place) const;
    Matrix4 PlaceToWorld(size_t place) const;
    /// A box in the world round what each place draws.
    const std::vector<Bounds>& PlaceBounds() const;
    /// The places from block * kSceneryBlock on, a bit for each, that are scenery well outside the frustum. The first
    /// call measures the room that each stays in.
    uint64_t DistantPlacesInBlock(size_t block, const Frustum& frustum) const;
    /// What a place draws for one camera.
    void SubmitPlace(DrawList& list, size_t place) const;

    Bounds WorldBounds() const override;
    /// The mesh's own box at each place.
    std::vector<PartBox> PartBoxes() const override;
    /// Every place.
    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;

private:
    struct Block {
        uint64_t measured = 0;  // a bit for each place
        Bounds room;
    };
    /// Of the places where the object stood when they were last measured.
    struct Measures {
        Matrix4 toWorld{0};
        std::vector<Bounds> places;
        Bounds around;
    };

    void Measure() const;
    Bounds Measured(size_t place) const;

    Ref<ScatteredCopies> m_copies;
    mutable Measures m_measures;
    mutable std::vector<Bounds> m_rooms;  // once measured
    mutable std::vector<Block> m_blocks;

    REGISTERED(ScatterRenderer, Renderer);
};

}  // namespace engine
