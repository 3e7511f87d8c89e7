#pragma once

#include "engine/ui/UIComponent.h"

/// Runs the groups and fitters. Changes are collected and laid out once, before the frame is drawn.
namespace engine::Layout {

/// Lays out a rectangle and everything below it, so that positions and sizes can be read at once.
void RebuildNow(const Handle<RectTransform>& root);
/// Asks for the layout that an object takes part in to be redone, and for its canvas to be gathered again.
void MarkDirty(const SceneThing& thing);
/// Does all that was asked for.
void Flush();
/// How many rebuilds there have been.
int RebuildCount();

/// What the components of a rectangle ask for together. Nothing is negative, and preferred is at least minimum.
LayoutSizes Measure(const RectTransform& rect, Axis axis);

}  // namespace engine::Layout
