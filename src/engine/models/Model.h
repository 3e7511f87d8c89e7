#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Workers.h"
#include "engine/models/Joint.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Data;
class GameObject;

/// A mesh, skeleton and clips generated from a file in content/models (docs/content/models.md). Templates use one
/// through the key `model`; fields of type `Ref<Mesh>` name one as "models/<path>".
class Model : public Asset {
public:
    /// The one shared model at a path below content/models, without extension. Throws `ContentError`.
    static Ref<Model> Load(std::string_view path);
    /// A path, or a model written in place, which usually `extends` another.
    static Ref<Model> From(const Data& source);
    /// The same as `From` for each, with the models written in place made side by side on all cores.
    static std::vector<Ref<Model>> FromAll(const std::vector<Data>& sources);

    /// Starts making the models at these paths on cores that nothing else wants, `mostThreads` of them at most, so that
    /// `Load` later finds them ready or nearly so; those made already are left as they are. A fault in a file shows
    /// when it is loaded. Only the main thread may call this and the three below, as `Load` and `From`.
    static void PrepareAhead(const std::vector<std::string>& paths, unsigned mostThreads = Workers::kMostThreads);
    /// Whether `Load` would find the model at this path made, loaded or made ahead, so that it costs the main thread
    /// little.
    static bool IsReady(std::string_view path);
    /// Drops what was made ahead at these paths and is not yet taken: a later `Load` makes it then.
    static void ForgetAhead(const std::vector<std::string>& paths);
    /// Lets go of the models at these paths that nothing holds but the loads, with their meshes and clips, so that a
    /// later `Load` makes them again. The number let go.
    static int UnloadUnused(const std::vector<std::string>& paths);
    /// The paths of the models that loads hold now, in lower case and in order.
    static std::vector<std::string> LoadedPaths();
    /// The model files that `data` names by path under the key `model`, at any depth, each once.
    static std::vector<std::string> PathsIn(const Data& data);
    /// The paths of all the files in content/models.
    static std::vector<std::string> AllPaths();

    /// Gives `object` the bones and points as descendants, a renderer and, if there are clips, a clip player.
    void AddTo(GameObject& object) const;

    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;  // one for each sub-mesh
    std::vector<Joint> bones;
    std::vector<Joint> points;
    std::vector<Ref<AnimationClip>> clips;

    REGISTERED(Model, Asset);
};

}  // namespace engine
