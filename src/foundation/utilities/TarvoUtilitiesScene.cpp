/*
 * Changes scene objects by walking their children or components, and adds a facing test, a stick
 * display and a screenshot routine. The walks dereference the handle they are given at once, so it
 * must be live on entry. Activation can run hooks that destroy objects, which is why handles are
 * tested again on the way.
 */
#include "foundation/utilities/TarvoUtilitiesScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/ui/ImmediateGui.h"

namespace Tarvo::TarvoUtilities {

void PurposefullySetActiveRecursively(const Handle<GameObject>& object, bool newState) {
    // Children go first, so that an object that wakes finds them all there. Their hooks may destroy things.
    for (const Handle<Transform>& child : object->GetTransform()->Children()) {
        if (child) PurposefullySetActiveRecursively(child->GetGameObject(), newState);
    }
    // A child's hook may have destroyed this object during the loop.
    if (object) object->SetActive(newState);
}

void SetLayerRecursive(const Handle<Transform>& transform, int layer) {
    for (const Handle<Transform>& child : transform->Children()) {
        child->GetGameObject()->SetLayer(layer);
        SetLayerRecursive(child, layer);
    }
}

void DestroyAllExceptTransform(const Handle<GameObject>& object, bool immediate, bool forced) {
    // An object without a scene is taken to be a template. The refusal comes before the loop, so
    // nothing is half destroyed.
    if (immediate && !forced && !object->GetScene()) {
        Log::Error("The components of the template " + object->Name() + " can only be destroyed by force");
        return;
    }
    for (const Handle<Component>& component : object->GetComponents<Component>()) {
        if (component.As<Transform>()) continue;
        if (immediate) {
            DestroyImmediate(component);
        } else {
            Destroy(component);
        }
    }
}

void DisableAllColliders(const Handle<GameObject>& object) { DisableAll<Collider>(object); }

bool isFacing(const Handle<Transform>& from, const Handle<Transform>& to, float angle) {
    return isFacing(from->Position(), to->Position(), from->Right(), angle);
}

// direction should have length 1 for the product to be a cosine. An angle of 0.5 then accepts
// targets up to 60 degrees off, and 0 accepts the whole half-plane ahead.
bool isFacing(Vector3 from, Vector3 to, Vector3 direction, float angle) {
    return angle <= Dot(Normalized(to - from), direction);
}

void DrawControllerAxis(std::string_view axisName, const Rect& boxRect, Vector2 axis) {
    constexpr Vector2 kMarkSize(2, 2);
    // Maps each axis from -1..1 to a 0..1 share of the box, with y flipped: a centred stick gives
    // (0.5, 0.5), and (1, 1) gives (1, 0).
    Vector2 share = Vector2(1 + axis.x, 1 - axis.y) * 0.5f;
    ImmediateGui::Box(boxRect, axisName);
    ImmediateGui::Box({boxRect.Min() + share * boxRect.Size(), kMarkSize});
}

Routine TakePhoto() {
    // Waits until the frame has been drawn, so that the capture holds a complete picture.
    co_await EndOfFrame();
    Files::Write(Paths::Data() / "photomaton.jpg", Display::Capture().EncodeJpeg());
}

}  // namespace Tarvo::TarvoUtilities
