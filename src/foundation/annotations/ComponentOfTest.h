#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Tarvo {

/// A sample of what the component look-up annotations fill in. It has no behaviour.
class ComponentOfTest : public Component {
public:
    Handle<GameObject> Source;
    Handle<engine::Image> Image;       // found on Source
    Handle<engine::Image> ChildImage;  // found among its children

    REGISTERED(ComponentOfTest, Component);
};

}  // namespace Tarvo
