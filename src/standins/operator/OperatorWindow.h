#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Alignment.h"

namespace engine {
class Label;
}

/// The pieces of the operator's own windows, drawn over everything of the game.
namespace standins::OperatorWindow {

/// A root object of its own, kept across scenes, on a canvas over the game's.
engine::Handle<engine::GameObject> Create(const std::string& name, int sortingOrder);
/// A plain coloured rectangle, centred on its parent.
engine::Handle<engine::GameObject> Box(const std::string& name, const engine::Handle<engine::Transform>& parent,
                                       engine::Vector2 position, engine::Vector2 size, engine::Color color);
/// A wrapped line of text that lets presses through.
engine::Handle<engine::Label> Text(const std::string& name, const engine::Handle<engine::Transform>& parent,
                                   engine::Vector2 position, engine::Vector2 size, const std::string& text,
                                   float fontSize, engine::Color color,
                                   engine::Alignment alignment = engine::Alignment::Left);
/// What the window says, top to bottom; nothing without one.
std::vector<std::string> Texts(const engine::Handle<engine::GameObject>& window);

}  // namespace standins::OperatorWindow
