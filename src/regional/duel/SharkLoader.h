#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

class Menu_Shark;
enum class SharkType : int;

/// Shows one shark's menu model on a stage, for the menus that hide the carousel: the reef behind the menus, seen from
/// a camera at the origin. Loaders of the same stage share one copy of it, which goes with the last of them. Until a
/// shark stands there, or where none can, a placeholder and a tip may take its place.
class SharkLoader : public Component {
public:
    /// Shows or hides the placeholder and the tip, and takes the shark away.
    void showTip(bool active = true);
    /// Replaces the shark shown. The callback gets the model once it is in place.
    void showShark(SharkType sharkType, Vector3 position, Action<Handle<Menu_Shark>> callback = {});
    /// The same, wearing the items of the catalogue's ids, as a duel side does.
    void showShark(SharkType sharkType, Vector3 position, const std::vector<std::string>& equipments);
    void destroyShark();

    Handle<Menu_Shark> shown() const { return shark; }
    /// The outline on screen of the shark shown, as the stage's camera for the sharks draws it; none while none is.
    std::vector<Rect> OutlineOnScreen() const;

    Handle<GameObject> stageTemplate;
    Handle<GameObject> placeholder;
    Handle<GameObject> tip;
    Handle<Menu_Shark> shark;

private:
    Task<> Show(SharkType sharkType, Vector3 position, std::optional<std::vector<std::string>> equipments,
                Action<Handle<Menu_Shark>> callback);
    void OnDestroy() override;

    Handle<GameObject> m_stage;
    int m_request = 0;  // a later request wins over a load still under way

    REGISTERED(SharkLoader, Component);
};
