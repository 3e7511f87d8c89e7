#pragma once

#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"

namespace engine {
class Camera;
}

namespace QRV {

/// The layer of player cards that the duel screens show below their sharks: drawn by a camera of its own over the
/// reef and the sharks, and under every menu and popup. It shows only while it holds a card.
class UIUnderShark : public QRVMonoSingleton<UIUnderShark> {
public:
    /// Moves the layer under the parent, hidden.
    void init(const Handle<Transform>& parent);
    /// Moves the card onto the layer, and shows the layer.
    void add(const Handle<Transform>& child);
    /// Destroys the card; the layer goes once it holds none. (`delete` is taken by the language.)
    void Delete(const Handle<Transform>& child);

    Handle<Transform> canvas;
    Handle<Camera> cameraUI;

private:
    void Show(bool shown);

    REGISTERED(UIUnderShark, QRVMonoSingleton);
};

}  // namespace QRV
