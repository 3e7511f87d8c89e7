#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/Joint.h"
#include "engine/models/geometry/Surface.h"
#include "engine/models/reading/Recipe.h"

namespace engine::models {

/// The bones of a model, parents first. A name that ends in L has its twin, on the -z side, under the same name with R.
class Skeleton {
public:
    explicit Skeleton(const Recipe& bones);
    /// Bones read before, parents first.
    explicit Skeleton(std::vector<Joint> bones) : m_bones(std::move(bones)) {}

    const std::vector<Joint>& Bones() const { return m_bones; }
    /// The number of the bone that `name` names.
    int Find(const Recipe& name) const { return Find(name.Text(), name); }
    int Find(std::string_view name, const Recipe& where) const;
    /// The bone's twin on the other side, or the bone itself.
    int Twin(int bone) const;
    /// The joint that mirrors one whose name ends in L.
    Joint Mirrored(Joint joint, const Recipe& where) const;

    /// Binds the unbound vertices to one bone, or to a chain of them that bends smoothly at each joint.
    void Bind(Surface& surface, const Recipe& names) const;
    void Scale(float factor);

private:
    std::optional<int> IndexOf(std::string_view name) const;

    std::vector<Joint> m_bones;
};

}  // namespace engine::models
