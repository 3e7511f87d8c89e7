#pragma once

#include "foundation/Prelude.h"

/// Tells the PC player's input-mapping service which keys the game uses, so that it can list them.
class GooglePlayInputMappingManager : public Object {
public:
    struct MappedAction {
        std::string label;
        int id;
        int androidKeyCode;
    };
    struct InputGroup {
        std::string label;
        std::vector<MappedAction> actions;
    };
    struct InputMap {
        std::vector<InputGroup> groups;
        bool allowMouseSensitivityAdjustment = true;
        bool invertMouseMovement = false;
    };

    /// Registers a new provider.
    static void Init();
    /// The one that the service asks; empty before `Init`.
    static Ref<GooglePlayInputMappingManager> Provider() { return s_provider; }

    InputMap OnProvideInputMap() const;

private:
    static inline Ref<GooglePlayInputMappingManager> s_provider;
};
