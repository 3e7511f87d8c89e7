/*
 * Free functions that make, hide, switch and destroy a set of branch lines kept in two vectors
 * owned by the caller. Create fills both together, so the same index means the same branch in
 * each, and DestroyAll empties both together.
 */
#include "sharks/effects/LightningBranches.h"

#include "engine/core/Random.h"
#include "engine/particles/LineRenderer.h"

namespace LightningBranches {

// Appends without clearing, so a second call adds to the branches already there. A count of zero
// makes none.
void Create(const Component& owner, const LineRenderer& main, int count, float width, bool localSpace, bool ownLayer,
            std::vector<Handle<LineRenderer>>& lines, std::vector<Handle<GameObject>>& objects) {
    for (int i = 0; i < count; ++i) {
        const Handle<GameObject> child = GameObject::Create("ChildLightning" + std::to_string(i), owner.GetTransform());
        if (ownLayer) child->SetLayer(owner.GetGameObject()->Layer());
        const Handle<LineRenderer> line = child->AddComponent<LineRenderer>();
        line->SetSharedMaterial(main.SharedMaterial());
        if (ownLayer) line->colorGradient = main.colorGradient;
        line->startWidth = line->endWidth = width;
        line->useWorldSpace = !localSpace;
        line->SetEnabled(false);
        lines.push_back(line);
        objects.push_back(child);
    }
}

// Turns off just the renderers and leaves their objects active, whereas Activate switches the
// whole objects.
void HideAll(const std::vector<Handle<LineRenderer>>& lines) {
    for (const Handle<LineRenderer>& line : lines) {
        if (line) line->SetEnabled(false);
    }
}

void Activate(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const Handle<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void DestroyAll(std::vector<Handle<LineRenderer>>& lines, std::vector<Handle<GameObject>>& objects) {
    for (const Handle<GameObject>& object : objects) {
        if (object) DestroyImmediate(object);
    }
    lines.clear();
    objects.clear();
}

// A chance of 0.25 succeeds about one time in four.
bool Sprouts(float probability) { return Random::Value() < probability; }

}  // namespace LightningBranches
