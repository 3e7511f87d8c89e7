#pragma once

#include <string>
#include <string_view>

/// The 32 layers of content/physics/layers.yaml: their names, and which of them meet. A mask has one bit a layer.
namespace engine::Layers {

inline constexpr int kCount = 32;
inline constexpr int kAll = ~0;

constexpr int Bit(int layer) { return static_cast<int>(1u << layer); }

/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
const std::string& LayerToName(int layer);
/// 0 for an unknown name.
int GetMask(std::string_view name);
/// The layers whose colliders and triggers meet those of `layer`.
int CollisionMask(int layer);

}  // namespace engine::Layers
