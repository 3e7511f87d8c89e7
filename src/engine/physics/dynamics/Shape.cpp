/*
 * Answers overlap, contact, ray and sweep queries against a shape in the world. A convex shape
 * goes straight to the functions of Convex.h. For a mesh, the query is first carried into the
 * mesh's own space, tested against the triangles gathered around it, and the result is carried
 * back. The triangle and edge lists are static and shared by all calls, so mesh queries must not
 * run on two threads at once, nor start while another still walks its triangles.
 */
#include "engine/physics/dynamics/Shape.h"

#include <algorithm>

#include "engine/physics/dynamics/TriangleMesh.h"

namespace engine::dynamics {
namespace {

/// A contact whose normal is this near its triangle's lies on the face, not on an edge.
constexpr float kFaceAlignment = 0.9995f;
constexpr float kPlaneThickness = 0.01f;

// The conjugate is the inverse only for a rotation of length 1. Nothing is scaled, so core, radius
// and distances hold in both spaces.
Convex ToLocal(const Convex& frame, const Convex& shape) {
    const Quaternion inverse = glm::conjugate(frame.rotation);
    return {inverse * (shape.center - frame.center), inverse * shape.rotation, shape.core, shape.radius};
}

template <class Found>
Found ToWorld(const Convex& frame, Found found) {
    found.normal = frame.rotation * found.normal;
    found.point = frame.center + frame.rotation * found.point;
    return found;
}

/// Valid until the next call.
const std::vector<Triangle>& TrianglesIn(const TriangleMesh& mesh, const Bounds& region) {
    static std::vector<Triangle> triangles;
    triangles.clear();
    mesh.Gather(region, triangles);
    return triangles;
}

/// An edge that does not stand out from the plane of a nearer contact is a seam in a smooth surface: it must not trip
/// what slides over it.
bool IsHiddenBy(const Separation& edge, const Separation& nearer) {
    // A point below the plane gives a negative height and is hidden as well. With a floor contact,
    // a seam at height 0 is dropped, while a step's edge at 0.2 stays.
    return Dot(edge.point - nearer.point, nearer.normal) < kPlaneThickness;
}

// Works in the mesh's space and expects `contacts` to arrive empty. Face contacts go in at once;
// edge contacts wait until all faces are known, since a face found later may hide them.
void FindMeshContacts(const TriangleMesh& mesh, const Convex& convex, std::vector<Separation>& contacts) {
    static std::vector<Separation> edges;
    edges.clear();
    Bounds region = convex.WorldBounds();
    region.extents += kContactGap;
    for (const Triangle& triangle : TrianglesIn(mesh, region)) {
        std::optional<Separation> contact = Separate(convex, triangle, kContactGap);
        if (!contact) continue;
        const bool onFace = Dot(contact->normal, triangle.normal) > kFaceAlignment;
        if (onFace) contact->normal = triangle.normal;
        (onFace ? contacts : edges).push_back(*contact);
    }
    // Nearest first, because an edge that is kept joins `contacts` and can then hide the farther
    // ones.
    std::ranges::sort(edges, {}, &Separation::distance);
    for (const Separation& edge : edges) {
        const auto hides = [&](const Separation& nearer) { return IsHiddenBy(edge, nearer); };
        if (std::ranges::none_of(contacts, hides)) contacts.push_back(edge);
    }
}

}  // namespace

// A box of size 2 at 0 that moves by 4 gets centre 2 and size 6, so it spans -1 to 5. Without the
// absolute value, a negative motion would shrink it.
Bounds SweptBounds(const Bounds& bounds, Vector3 motion) {
    return {bounds.center + motion * 0.5f, bounds.Size() + glm::abs(motion)};
}

Bounds Shape::WorldBounds() const {
    if (!mesh) return convex.WorldBounds();
    const Bounds& local = mesh->LocalBounds();
    return Convex{convex.center + convex.rotation * local.center, convex.rotation, local.extents, 0}.WorldBounds();
}

// Against a mesh only the triangles count, not the room they enclose.
bool Shape::Overlaps(const Convex& other) const {
    if (!mesh) return dynamics::Overlaps(other, convex);
    const Convex local = ToLocal(convex, other);
    return std::ranges::any_of(TrianglesIn(*mesh, local.WorldBounds()),
                               [&](const Triangle& triangle) { return dynamics::Overlaps(local, triangle); });
}

bool Shape::Overlaps(const Shape& other) const {
    if (other.mesh) return !mesh && other.Overlaps(convex);
    return Overlaps(other.convex);
}

void Shape::FindContacts(const Convex& other, std::vector<Separation>& contacts) const {
    contacts.clear();
    if (mesh) {
        FindMeshContacts(*mesh, ToLocal(convex, other), contacts);
        for (Separation& contact : contacts) contact = ToWorld(convex, contact);
    } else if (const std::optional<Separation> contact = Separate(other, convex, kContactGap)) {
        contacts.push_back(*contact);
    }
}

std::optional<Impact> Shape::Raycast(const Ray& ray, float length) const {
    if (!mesh) return dynamics::Raycast(convex, ray, length);
    const Quaternion inverse = glm::conjugate(convex.rotation);
    const std::optional<Impact> impact =
        mesh->Raycast({inverse * (ray.origin - convex.center), inverse * ray.direction}, length);
    return impact ? std::optional(ToWorld(convex, *impact)) : std::nullopt;
}

// Each hit shortens `length`, so later triangles are searched only up to the nearest hit so far:
// after a hit at 6 of 10, the next sweep covers 6. The triangles are gathered once, for the full
// length. A start inside ends the search, as nothing can come sooner.
std::optional<Impact> Shape::Sweep(const Convex& mover, Vector3 direction, float length, Start start) const {
    const auto counts = [start](const std::optional<Impact>& impact) {
        return impact && (start == Start::Report || !impact->startedInside);
    };
    if (!mesh) {
        const std::optional<Impact> impact = dynamics::Sweep(mover, direction, length, convex);
        return counts(impact) ? impact : std::nullopt;
    }
    const Convex local = ToLocal(convex, mover);
    const Vector3 localDirection = glm::conjugate(convex.rotation) * direction;
    std::optional<Impact> first;
    for (const Triangle& triangle : TrianglesIn(*mesh, SweptBounds(local.WorldBounds(), localDirection * length))) {
        const std::optional<Impact> impact = dynamics::Sweep(local, localDirection, length, triangle);
        if (!counts(impact)) continue;
        first = ToWorld(convex, *impact);
        if (impact->startedInside) break;
        length = impact->distance;
    }
    return first;
}

}  // namespace engine::dynamics
