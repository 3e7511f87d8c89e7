#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "run/eating/Edible.h"
#include "support/OpenWater.h"

/// Things to put round the shark of an `OpenWater` run: objects written in the test, still prey, and the powers
/// that the shark wears.
namespace worn {

/// `yaml` describes an object, placed as counted from `OpenWater::kHome`.
inline Tree Put(Vector3 place, const std::string& yaml) {
    const Vector3 at = OpenWater::kHome + place;
    return Tree(fmt::format("position: [{}, {}, {}]\n{}", at.x, at.y, at.z, yaml));
}

/// A fish that stays where it is; `more` adds to its template.
inline Handle<Edible> Bait(Vector3 place, const std::string& more = "", float radius = 0.8f) {
    return Put(place, fmt::format("extends: Prefabs/Edible\nwith: {{id: bait}}\nmodel: fish/tang\n"
                                  "SphereCollider: {{radius: {}}}\nRigidBody: {{useGravity: false}}\n{}",
                                  radius, more))
        .Get<Edible>();
}

inline bool Dead(const Handle<Edible>& edible) { return !edible || edible->isDying(); }

/// `yaml` describes an object that the shark carries at its centre, facing where it faces.
template <class T>
Handle<T> Wear(const std::string& yaml) {
    static int count = 0;
    const std::string path = fmt::format("Tests/Worn{}", ++count);
    engine::Content::Provide("resources/" + path + ".yaml", yaml);
    return Instantiate(engine::Resources::Load<GameObject>(path), OpenWater::Shark().GetTransform())
        ->template GetComponent<T>();
}

}  // namespace worn
