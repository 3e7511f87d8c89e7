/*
 * Builds a whole model from its recipe: one surface, a skeleton and named points. The skeleton is
 * read first, since parts and points look up their bones in it. PartBuilder then works through the
 * parts in order; each is shaped and painted in its own space, moved into the model's, bound to
 * bones and remembered, so that later parts can be cast onto its skin. Points come after the parts
 * because they can sit on one too. The model's scale is applied last, to surface, points and
 * skeleton alike, so everything before it works in unscaled units.
 */
#include "engine/models/reading/Blueprint.h"

#include <map>

#include "engine/models/reading/ReadShape.h"

namespace engine::models {
namespace {

constexpr int kMaxRepeats = 200, kMaxNesting = 6;
constexpr size_t kMaxTriangles = 200000;

/// What a group hands down to its parts.
struct Setting {
    Matrix4 toModel{1};
    Ink ink;
    float detail = 1;
};

/// Builds parts in order, and remembers each so that later ones can sit `on` it.
class PartBuilder {
public:
    PartBuilder(const Skeleton& skeleton, int nesting) : m_skeleton(skeleton), m_nesting(nesting) {}

    Surface BuildAll(const Recipe& parts, const Setting& setting) {
        Surface all;
        for (const auto& [name, listed] : parts.Raw().Members()) {
            const Recipe part = parts.Member(name);
            const Recipe repeat = part["repeat"];
            const int count = repeat.Count(1, 0, kMaxRepeats);
            for (int i = 0; i < count; ++i) {
                Recipe copy = part.Reseeded(name + std::to_string(i));
                // Five copies get t = 0, 0.25, 0.5, 0.75 and 1. A single copy would divide zero by
                // zero, so it gets the middle.
                if (repeat) copy = copy.With("i", i).With("t", count == 1 ? 0.5f : i / (count - 1.0f));
                if (!copy.IsWanted()) continue;
                const Data variables = copy["let"].Raw();
                for (const auto& [variable, formula] : variables.Members()) {
                    // The formula is looked up in the updated `copy` each time, so it can use the
                    // variables set before it.
                    copy = copy.With(variable, copy["let"].Member(variable).Number());
                }
                Append(all, Build(name, copy, setting));
                if (all.size() > kMaxTriangles) part.Fail("this model has too many triangles");
            }
        }
        return all;
    }

    // Points are given in the model's own space, hence the identity matrix. With `on`, `at` is
    // only where the cast starts and the hit gives the position. A named parent goes before the
    // host's strongest bone; with neither, the bone is -1.
    Joint ReadPoint(const std::string& name, const Recipe& point) const {
        const std::optional<Vertex> anchor = FindAnchor(point, Matrix4(1));
        const Recipe parent = point["parent"];
        const int hostBone = anchor && anchor->skin.IsBound() ? anchor->skin.bones[0] : -1;
        return {name, parent ? m_skeleton.Find(parent) : hostBone,
                (anchor ? anchor->position : point["at"].Triple()) + point["offset"].Triple(),
                Euler(point["rotate"].Triple()), point["scale"].Number(1)};
    }

private:
    const Surface& Host(const Recipe& name) const {
        if (const auto found = m_built.find(name.Text()); found != m_built.end()) return found->second;
        std::vector<std::string_view> names;
        for (const auto& built : m_built) names.push_back(built.first);
        name.Raw().FailUnknown("earlier part", name.Text(), names);
    }

    static Vector3 Toward(const Recipe& part, const Matrix4& toModel) {
        return DirectionOr(glm::mat3(toModel) * (part["toward"] ? part["toward"].Triple() : kForward), kForward);
    }

    /// Where a part that is `on` another meets its skin.
    std::optional<Vertex> FindAnchor(const Recipe& part, const Matrix4& toModel) const {
        if (!part["on"]) return std::nullopt;
        const Vector3 origin(toModel * Vector4(part["at"].Triple(), 1));
        const std::optional<Vertex> anchor = CastOutward(Host(part["on"]), origin, Toward(part, toModel));
        if (!anchor) part["on"].Fail("the line from 'at' along 'toward' misses this part");
        return anchor;
    }

    /// From the part's own space to the model's. A mark stays where it is cast from; Drape takes it to the skin.
    static Matrix4 Placement(const Recipe& part, const std::optional<Vertex>& anchor, const Matrix4& toModel) {
        const std::string shape = part["shape"].Text();
        const Vector3 scale = part["scale"].Triple(kOne3);
        // A zero would flatten the part and leave a matrix that ApplyMatrix cannot invert.
        // Negative scales pass and mirror the part.
        if (scale.x * scale.y * scale.z == 0) part["scale"].Fail("a scale cannot be zero");
        const Matrix4 turned = glm::scale(glm::mat4_cast(Euler(part["rotate"].Triple())), scale);
        // Hosts are stored in the model's space, so an anchor has to be taken back into the
        // group's before `toModel` is applied at the end.
        const Matrix4 toGroup = glm::inverse(toModel);

        Vector3 position = part["at"].Triple();
        Matrix4 facing(1);
        if (shape == "mark") {
            facing = FaceToward(Toward(part, Matrix4(1)));
        } else if (anchor) {
            position = Vector3(toGroup * Vector4(anchor->position - anchor->normal * part["sink"].Number(), 1));
            if (part["align"].Flag(shape == "eye"))
                facing = FaceToward(glm::normalize(glm::mat3(toGroup) * anchor->normal));
        }
        // Read from right to left: the part is scaled, rotated, turned to its facing, moved within
        // the group, and then placed with the group.
        return glm::translate(toModel, position + part["offset"].Triple()) * facing * turned;
    }

    Surface ReadOtherModel(const Recipe& part) const {
        if (m_nesting >= kMaxNesting) part.Fail("this model contains itself");
        const Data source =
            Data::MakeMap({{"extends", part["model"].Raw()}, {"with", part["with"].Settled()}}, part.Raw());
        Surface surface = Blueprint::Read(Recipe::Open(source), m_nesting + 1).surface;
        // These bone numbers belong to the other model's skeleton. Clearing them lets the part be
        // bound to this one's.
        ForEachVertex(surface, [](Vertex& vertex) { vertex.skin = {}; });
        return surface;
    }

    Surface Build(const std::string& name, const Recipe& part, const Setting& group) {
        const std::optional<Vertex> anchor = FindAnchor(part, group.toModel);
        const Setting own{Placement(part, anchor, group.toModel),
                          ReadInk(part, anchor ? Ink{anchor->color, anchor->glow, anchor->dye} : group.ink),
                          group.detail * part["detail"].Positive(1)};
        Surface surface, trimmings;
        if (const Recipe parts = part["parts"]) {
            // These parts come back already in the model's space, because `own` carries this
            // group's placement. Applying the matrix here as well would move them twice.
            surface = BuildAll(parts, own);
        } else {
            surface = part["model"] ? ReadOtherModel(part) : ReadShape(part, own.ink, own.detail);
            trimmings = ReadPaint(surface, part["paint"]);
            ApplyMatrix(surface, own.toModel);
            ApplyMatrix(trimmings, own.toModel);
        }
        if (part["shape"].Text() == "mark") {
            constexpr float kUsualLift = 0.003f;
            // Draping has to follow ApplyMatrix, since the host's surface is in the model's space.
            surface =
                Drape(surface, Host(part.Required("on")), Toward(part, group.toModel), part["lift"].Number(kUsualLift));
        }
        // The part's own bone goes first, and only vertices still unbound after that take the skin
        // of the host at the anchor.
        for (Surface* piece : {&surface, &trimmings}) {
            m_skeleton.Bind(*piece, part["bone"]);
            if (anchor) BindLoose(*piece, anchor->skin);
        }
        if (const Recipe mouth = part["mouth"]; mouth.IsWanted())
            Append(trimmings, OpenMouth(surface, trimmings, mouth));
        // Stored after the mouth is cut but before trimmings and mirror image are added, so later
        // parts are cast only onto the body itself. All copies of a repeated part share one name,
        // and so do equal names in different groups: the last one built is the host.
        m_built[name] = surface;

        Append(surface, trimmings);
        if (part["mirror"].Flag()) AddMirrorImage(surface);
        part.RejectUnknownKeys({"repeat", "let"});
        return surface;
    }

    static void BindLoose(Surface& surface, const Skin& skin) {
        ForEachVertex(surface, [&](Vertex& vertex) {
            if (!vertex.skin.IsBound()) vertex.skin = skin;
        });
    }

    Surface OpenMouth(Surface& body, Surface& spots, const Recipe& recipe) const {
        const Mouth mouth = ReadMouth(recipe, m_skeleton);
        // Vertices still without a bone are tied to the first one before the cut, so that CutMouth
        // gets a fully bound body.
        BindLoose(body, Skin::Rigid(0));
        Surface lining = CutMouth(body, mouth);
        if (lining.empty()) recipe.Fail("this mouth misses the body");
        FollowJaws(spots, mouth);
        return lining;
    }

    void AddMirrorImage(Surface& surface) const {
        std::vector<uint8_t> twins;
        for (size_t bone = 0; bone < m_skeleton.Bones().size(); ++bone) twins.push_back(m_skeleton.Twin(bone));
        Surface image = surface;
        ApplyMatrix(image, glm::scale(Matrix4(1), Vector3(1, 1, -1)));
        ForEachVertex(image, [&](Vertex& vertex) {
            for (size_t i = 0; i < Skin::kMaxBones && vertex.skin.weights[i] > 0; ++i) {
                // Without this, the mirrored half would move with the bones of the original side.
                vertex.skin.bones[i] = twins[vertex.skin.bones[i]];
            }
        });
        Append(surface, image);
    }

    const Skeleton& m_skeleton;
    int m_nesting;
    std::map<std::string, Surface> m_built;
};

/// A plant stands still at its foot and sways most at its top.
void AddSway(Surface& surface, float amount) {
    float top = 0;
    ForEachVertex(surface, [&](Vertex& vertex) { top = std::max(top, vertex.position.y); });
    if (top == 0) return;
    // Height is taken relative to the top, and the power keeps the lower part stiff: a quarter of
    // the way up, the sway is 0.125 of `amount`. Anything below y = 0 stays still.
    ForEachVertex(surface,
                  [&](Vertex& vertex) { vertex.sway = amount * std::pow(Clamp01(vertex.position.y / top), 1.5f); });
}

}  // namespace

Blueprint Blueprint::Read(const Recipe& model, int nesting) {
    Blueprint blueprint{.skeleton = Skeleton(model["bones"]), .scale = model["scale"].Positive(1)};
    // The builder keeps a reference to this skeleton, so `blueprint` has to stay in place while
    // parts and points are read.
    PartBuilder builder(blueprint.skeleton, nesting);
    blueprint.surface = builder.BuildAll(model["parts"], {.detail = model["detail"].Positive(1)});
    if (const float sway = Clamp01(model["sway"].Number()); sway > 0) AddSway(blueprint.surface, sway);

    for (const auto& [name, point] : model["points"].Entries()) {
        blueprint.points.push_back(builder.ReadPoint(name, point));
        if (point["mirror"].Flag())
            blueprint.points.push_back(blueprint.skeleton.Mirrored(blueprint.points.back(), point));
        point.RejectUnknownKeys();
    }

    ForEachVertex(blueprint.surface, [&](Vertex& vertex) { vertex.position *= blueprint.scale; });
    for (Joint& point : blueprint.points) point.position *= blueprint.scale;
    blueprint.skeleton.Scale(blueprint.scale);
    return blueprint;
}

}  // namespace engine::models
