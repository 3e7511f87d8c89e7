#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace QRV {

/// What every binding of a studio popup's template starts with: the settings of the tool that wrote the bindings. The
/// game reads none of them; `uiName` is the binding's class.
class UIBinding : public Component {
public:
    int32_t uiLayer = 0;
    bool noAffected = false;
    bool notHideOnOtherShow = false;
    std::string uiName;
    bool isLogUi = false;
    bool influenceSceneAction = false;
    Handle<RectTransform> transform2d;

protected:
    explicit UIBinding(std::string name) : uiName(std::move(name)) {}
    UIBinding() = default;

    REGISTERED(UIBinding, Component);
};

}  // namespace QRV
