#pragma once

#include "foundation/Prelude.h"

class Menu_Shark;
enum class SharkType : int;

/// Shows one shark's menu model on a stage of its own, for the menus that hide the carousel: the reef behind the
/// menus, seen from a camera at the origin. The stage goes with the loader.
class SharkLoader : public Component {
public:
    /// Replaces the shark shown. The callback gets the model once it is in place.
    void showShark(SharkType shark, Vector3 position, Action<Handle<Menu_Shark>> callback = {});

    Handle<Menu_Shark> shown() const { return m_model; }

    Handle<GameObject> stageTemplate;

private:
    Task<> Show(SharkType shark, Vector3 position, Action<Handle<Menu_Shark>> callback);
    void OnDestroy() override;

    Handle<GameObject> m_stage;
    Handle<Menu_Shark> m_model;
    int m_request = 0;  // a later request wins over a load still under way

    REGISTERED(SharkLoader, Component);
};
