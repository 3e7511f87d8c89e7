/*
 * Reads a model's bones into a flat list of joints and ties surface vertices to them. Bones refer
 * to each other by their index in that list, with -1 for no parent, and a parent is looked up
 * among those already read, so it has to come before its children. Binding finds its chain of
 * bones through the same lookup, then shares each vertex between neighbours in the chain.
 */
#include "engine/models/reading/Skeleton.h"

#include <algorithm>

namespace engine::models {
namespace {

constexpr size_t kMaxBones = 255;

/// Where a point lies along a chain of joints: joint i is at i. Both ends carry straight on.
float PlaceOnChain(const std::vector<Vector3>& joints, const Vector3& point) {
    float nearest = kInfinity, place = 0;
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vector3 link = joints[i + 1] - joints[i];
        // Divides by zero if the link has no length, which is why `Bind` turns away neighbouring
        // joints in the same place.
        const float share = glm::dot(point - joints[i], link) / glm::dot(link, link);
        const float distance = glm::distance(point, joints[i] + link * Clamp01(share));
        if (distance >= nearest) continue;
        nearest = distance;
        // Only the last link may run past 1: its far joint starts no link, so a vertex must get
        // half a link beyond it before the last bone rules it alone.
        place = i + (i + 2 == joints.size() ? std::max(share, 0.0f) : Clamp01(share));
    }
    return place;
}

}  // namespace

Skeleton::Skeleton(const Recipe& bones) {
    for (const auto& [name, bone] : bones.Entries()) {
        const Recipe parent = bone["parent"];
        m_bones.push_back({name, parent ? Find(parent) : -1, bone["at"].Triple()});
        // The twin follows at once, so that a later bone can name either side as its parent.
        if (bone["mirror"].Flag()) m_bones.push_back(Mirrored(m_bones.back(), bone));
        if (m_bones.size() > kMaxBones) bone.Fail("too many bones");
        bone.RejectUnknownKeys();
    }
}

std::optional<int> Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Joint::name);
    return found == m_bones.end() ? std::nullopt : std::optional<int>(found - m_bones.begin());
}

int Skeleton::Find(std::string_view name, const Recipe& where) const {
    if (const auto index = IndexOf(name)) return *index;
    std::vector<std::string_view> names;
    for (const Joint& bone : m_bones) names.push_back(bone.name);
    where.Raw().FailUnknown("bone", name, names);
}

int Skeleton::Twin(int bone) const {
    // Lets the -1 of a bone without a parent through unchanged.
    if (bone < 0 || bone >= std::ssize(m_bones)) return bone;
    std::string name = m_bones[bone].name;
    if (!name.ends_with('L') && !name.ends_with('R')) return bone;
    name.back() = name.back() == 'L' ? 'R' : 'L';
    return IndexOf(name).value_or(bone);
}

Joint Skeleton::Mirrored(Joint joint, const Recipe& where) const {
    if (!joint.name.ends_with('L')) where.Fail("the name of a mirrored bone or point must end in L");
    joint.name.back() = 'R';
    joint.parent = Twin(joint.parent);
    joint.position.z = -joint.position.z;
    // Mirroring across z keeps a turn about z and reverses the turns about x and y.
    joint.rotation = {joint.rotation.w, -joint.rotation.x, -joint.rotation.y, joint.rotation.z};
    return joint;
}

void Skeleton::Scale(float factor) {
    for (Joint& bone : m_bones) bone.position *= factor;
}

void Skeleton::Bind(Surface& surface, const Recipe& names) const {
    std::vector<int> chain;
    std::vector<Vector3> joints;
    for (const Recipe& name : names.Items()) {
        chain.push_back(Find(name));
        const Vector3& joint = m_bones[chain.back()].position;
        if (!joints.empty() && joints.back() == joint) name.Fail("two bones of a chain are in the same place");
        joints.push_back(joint);
    }
    if (chain.empty()) return;
    ForEachVertex(surface, [&](Vertex& vertex) {
        // The first binding wins, so the order of calls matters where surfaces are bound in
        // several steps.
        if (vertex.skin.IsBound()) return;
        // A bone rules the middle of the link that it starts, and shares each end with its neighbour.
        const float place = std::clamp(PlaceOnChain(joints, vertex.position) - 0.5f, 0.0f, chain.size() - 1.0f);
        // With three bones, a vertex at 1.2 along the chain has place 0.7: link 0, next 1, blended
        // at 0.7. At the far end both are the last bone.
        const size_t link = static_cast<size_t>(place), next = std::min(link + 1, chain.size() - 1);
        vertex.skin = Blend(Skin::Rigid(chain[link]), Skin::Rigid(chain[next]), place - link);
    });
}

}  // namespace engine::models
