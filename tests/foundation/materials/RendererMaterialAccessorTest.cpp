/*
 * Checks an accessor that swaps a renderer's materials and can restore the first one. The accessor
 * owns the private copy made by GetMaterial and destroys it on a swap or on disposal, while
 * materials passed in by the caller survive. It also has to keep answering after the renderer is
 * destroyed.
 */
#include "foundation/materials/RendererMaterialAccessor.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"

using Tarvo::RendererMaterialAccessor;

namespace {

Handle<Renderer> MakeRenderer() {
    const Handle<Renderer> renderer = GameObject::Create("Fish")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(New<Material>());
    return renderer;
}

}  // namespace

TEST(RendererMaterialAccessor, SwappingAndDisposingDestroyThePrivateCopy) {
    const Handle<Renderer> renderer = MakeRenderer();
    const Ref<Material> original = renderer->SharedMaterial();
    const Ref<Material> gold = New<Material>();
    RendererMaterialAccessor accessor(renderer);

    const Handle<Material> tinted = accessor.GetMaterial();
    // A second call returns the same private copy instead of making another.
    EXPECT_EQ(accessor.GetMaterial(), tinted.Get());
    accessor.SetSharedMaterial(gold);
    // The handle turns false because the swap destroyed the copy.
    EXPECT_FALSE(tinted);
    EXPECT_EQ(gold, &renderer->ShownMaterial());

    accessor.SetOriginalSharedMaterial();
    EXPECT_EQ(original, &renderer->ShownMaterial());

    // The given material is shown itself, not a copy of it.
    accessor.SetMaterial(gold);
    EXPECT_EQ(gold, &renderer->ShownMaterial());
    accessor.Dispose();
    EXPECT_EQ(original, &renderer->ShownMaterial());

    // This copy was made by the renderer after disposal. A repeated Dispose must leave it alone,
    // as it is not the accessor's.
    const Handle<Material> someoneElses = renderer->OwnMaterial();
    accessor.Dispose();
    EXPECT_TRUE(someoneElses);
}

TEST(RendererMaterialAccessor, IsHarmlessOnceTheRendererIsGone) {
    const Handle<Renderer> renderer = MakeRenderer();
    // The five empty slots shrink to two, one per renderer.
    std::vector<Ref<RendererMaterialAccessor>> accessors(5);
    RendererMaterialAccessor::Generate({MakeRenderer(), renderer}, accessors);
    ASSERT_EQ(accessors.size(), 2u);
    RendererMaterialAccessor& accessor = *accessors[1];
    std::vector<Ref<Material>> materials;
    accessor.GetMaterials(materials);
    EXPECT_EQ(materials.size(), 1u);

    // The renderer is gone at once, without waiting for a frame.
    DestroyImmediate(renderer);
    accessor.SetMaterial(New<Material>());
    accessor.SetOriginalSharedMaterial();
    accessor.Dispose();
    // The list still holds one entry from before and must be emptied.
    accessor.GetMaterials(materials);
    EXPECT_TRUE(materials.empty());
    // Without a renderer each call makes a new material, so two results differ.
    EXPECT_NE(accessor.GetSharedMaterial(), accessor.GetSharedMaterial());
    EXPECT_EQ(accessor.GetMaterial()->GetShader()->Name(), "Standard");
}
