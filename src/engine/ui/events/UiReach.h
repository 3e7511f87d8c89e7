#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"

/// Finds what a player can press on screen, as a pointer would reach it. A name is that of an active object on a
/// canvas, or the end of its path, such as "Popup_Pause/BasePopup/CloseButton".
namespace engine::UiReach {

/// Of several objects with that name, one that a pointer can reach; empty when there is none at all.
Handle<GameObject> Find(std::string_view name);
/// The middle of the object, in screen pixels, with the canvases laid out first.
Vector2 Center(const Handle<GameObject>& object);
/// Whether a press at the object's middle gets to it.
bool IsReachable(const Handle<GameObject>& object);
/// What keeps a tap from working; empty when nothing does.
std::string Obstacle(const Handle<GameObject>& object);
/// Scrolls each list that holds the object until it shows it.
void ScrollIntoView(const Handle<GameObject>& object);

}  // namespace engine::UiReach
