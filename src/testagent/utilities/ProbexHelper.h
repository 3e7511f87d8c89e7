#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace Probex::Utilities {

/// Finds a scene object for a script: by a name, or by a name, "|" and the path id that an earlier look-up logged.
class ProbexHelper {
public:
    /// With a wanted type, the closest name among the active objects that carry it on themselves or a child is taken.
    static engine::Handle<engine::GameObject> FindObject(std::string name, const engine::TypeInfo* type = nullptr);
    /// Turns the ornamental brackets that a script line can carry back into parentheses.
    static std::string RestoreBrackets(const std::string& name);
    /// The object's position among its siblings, then its parent's and so on up to the root, padded to 8 digits.
    static std::string GetObjectPathId(const engine::GameObject& object);
    /// The edit distance in characters.
    static int LevenshteinDistance(const std::string& s, const std::string& t);
};

}  // namespace Probex::Utilities
