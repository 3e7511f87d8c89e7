/*
 * Gives checked access to a collision's contact points; when it has none, every index throws.
 */
#include "engine/physics/Collision.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= ContactCount()) {
        throw RangeError(fmt::format("There is no contact point {}: the contact has {}", index, ContactCount()));
    }
    return contacts[index];
}

}  // namespace engine
