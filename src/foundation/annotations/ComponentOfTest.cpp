/*
 * Registers a sample component with its three handles as fields.
 */
#include "foundation/annotations/ComponentOfTest.h"

#include "engine/core/Register.h"
#include "engine/ui/Image.h"

namespace Tarvo {

REGISTER(ComponentOfTest) {
    FIELD(Source);
    FIELD(Image);
    FIELD(ChildImage);
}

}  // namespace Tarvo
