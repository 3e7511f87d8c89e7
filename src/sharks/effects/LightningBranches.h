#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}

/// What the two lightning bolts share: their hidden branch lines, made once and shown as they are drawn.
namespace LightningBranches {

inline constexpr int kBranchPointsMin = 3;
inline constexpr int kBranchPointsMax = 6;  // included

/// `count` hidden lines named "ChildLightning" and their number, under `owner`; the main line lends its look.
void Create(const Component& owner, const LineRenderer& main, int count, float width, bool localSpace, bool ownLayer,
            std::vector<Handle<LineRenderer>>& lines, std::vector<Handle<GameObject>>& objects);
void HideAll(const std::vector<Handle<LineRenderer>>& lines);
void Activate(const std::vector<Handle<GameObject>>& objects, bool active);
void DestroyAll(std::vector<Handle<LineRenderer>>& lines, std::vector<Handle<GameObject>>& objects);
/// A uniform draw below the chance.
bool Sprouts(float probability);

}  // namespace LightningBranches
