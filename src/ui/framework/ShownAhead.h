#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace engine {
struct Glyph;
class Texture;
}  // namespace engine

/// What a screen's first frames would make of what lies below `root`, such as its template, listed so that it can be
/// made before the screen shows.
namespace ShownAhead {

/// The glyphs that the labels below `root` show first, switched on or not: a label with a text key shows its text.
void ListGlyphs(const SceneThing& root, std::vector<Glyph>& glyphs);
/// The pictures that the graphics below `root` show, switched on or not.
std::vector<Ref<Texture>> Pictures(const SceneThing& root);
/// The pictures that the controls below `root` show in place of their own while they are unavailable.
std::vector<Ref<Texture>> UnavailablePictures(const SceneThing& root);

/// The copies of `picture` that a raw image of `size` units below `popup`, a popup's template, draws on the screens'
/// canvas as the popup grows in from the scale that its tweens begin at, and at rest, drawn smaller where it does not
/// fit the window (see RawImage::PictureShown and FitInParent), and drawn larger where it is the popup's backdrop and
/// the window is of another shape than the picture (see CoverParent).
std::vector<Ref<Texture>> CopiesShown(const Ref<Texture>& picture, Vector2 size, const SceneThing& popup,
                                      bool backdrop = false);

/// Makes ahead what the first frames of the templates' copies would: reads each template, a frame each, then paints
/// their pictures, `pictures` and what `onceRead` gives once they are read, such as the copies that the templates
/// show their large pictures at, on a worker at a low priority, begun one a frame (one painted from a model has its
/// mesh made on the main thread). It stops as soon as `wanted` says no. Their glyphs are left to their first frames:
/// made long before, they would take room in the screens' atlas that the screens on show need.
Routine Prepare(std::vector<std::function<Handle<GameObject>()>> templates, std::vector<Ref<Texture>> pictures,
                std::function<bool()> wanted, std::function<std::vector<Ref<Texture>>()> onceRead = {});

}  // namespace ShownAhead
