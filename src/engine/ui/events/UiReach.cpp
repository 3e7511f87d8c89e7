/*
 * Judges whether a tap would work by asking the event system what lies at the object's middle.
 * `Center` lays out the canvases and gives that point, `IsReachable` compares the hit with the
 * object, and `Obstacle` and `Find` build on both. `Obstacle` goes from general causes to
 * particular ones and names the first it meets.
 */
#include "engine/ui/events/UiReach.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine::UiReach {

Vector2 Center(const Handle<GameObject>& object) {
    Canvas::ForceUpdate();
    return ScreenRectOf(*object).Center();
}

bool IsReachable(const Handle<GameObject>& object) {
    const Handle<GameObject> hit = EventSystem::ObjectAt(Center(object));
    // A hit on something below the object counts too, such as the label of a button.
    return hit && hit->GetTransform()->IsChildOf(object->GetTransform());
}

std::string Obstacle(const Handle<GameObject>& object) {
    if (!object || !object->ActiveInHierarchy()) return "it is not on screen";
    const Handle<EventSystem> system = EventSystem::Current();
    if (!system || !system->IsActiveAndEnabled()) return "no event system is enabled";
    // The developer screens are drawn over the canvases and keep the presses that land on their controls.
    if (ImmediateGui::HasInput()) return "a developer screen holds the input";
    if (ImmediateGui::TakesPressAt(Center(object))) return "a developer screen takes presses at its centre";
    if (!IsReachable(object)) {
        const Handle<GameObject> hit = EventSystem::ObjectAt(Center(object));
        return hit ? hit->GetTransform()->Path() + " is in the way" : "it takes no hits at its centre";
    }
    const Handle<Selectable> control = object->GetComponent<Selectable>();
    // An object without a `Selectable` passes this test.
    return control && !control->IsInteractable() ? "it is not interactable" : "";
}

void ScrollIntoView(const Handle<GameObject>& object) {
    const Handle<RectTransform> item = object ? RectTransform::Of(*object) : nullptr;
    if (!item) return;
    for (const Handle<ScrollView>& view : object->GetComponentsInParent<ScrollView>()) {
        // A view that holds the object outside its content is not scrolled.
        if (view->content && item->IsChildOf(view->content)) view->ScrollTo(item);
    }
}

Handle<GameObject> Find(std::string_view name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is
    // taken.
    const std::string_view lastName = name.substr(name.rfind('/') + 1);
    // The leading slash makes the match start at a whole path part: "Popup/Close" does not match
    // "BigPopup/Close".
    const std::string pathEnd = "/" + std::string(name);
    Handle<GameObject> found;
    for (const Handle<RectTransform>& candidate : FindComponents<RectTransform>()) {
        if (candidate->Name() != lastName || !("/" + candidate->Path()).ends_with(pathEnd)) continue;
        if (IsReachable(candidate->GetGameObject())) return candidate->GetGameObject();
        // Kept as a fallback while the search goes on for a reachable one; the last match wins.
        found = candidate->GetGameObject();
    }
    return found;
}

}  // namespace engine::UiReach
