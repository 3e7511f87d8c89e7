#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/Data.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Turns extended object data into objects, running no hook. All objects and components are made before any field is
/// read, so that references may point forwards, and templates may refer to each other.
/// Objects are made one at a time, each with its own keys and components and then its children in order, depth first;
/// an object key's handler may leave the rest of its work to steps of its own (`ThenAsAStep`), which come before the
/// object's next key. `MakeObjects` makes them all, `BeginObjects` only the first, leaving each later object or step to
/// a call of `MakeNextObject`.
class TemplateBuilder {
public:
    Ref<GameObject> MakeObjects(std::string name, const Data& data, Transform* parent = nullptr);
    void ReadFields();

    Ref<GameObject> BeginObjects(std::string name, const Data& data, Transform* parent = nullptr);
    bool HasObjectsToMake() const { return !m_pending.empty(); }
    void MakeNextObject();
    bool HasFieldsToRead() const { return m_read < m_unread.size(); }
    /// The fields of the next component made, in the order made.
    void ReadNextFields();

private:
    void Apply(GameObject& object, const Data& data);
    void ApplyFrom(GameObject& object, const Data& data, size_t first);
    void ApplyProperty(GameObject& object, const Data::Member& property);
    void ApplyComponent(GameObject& object, const Data::Member& entry);
    GameObject& ChildFor(GameObject& parent, const Data::Member& entry, const std::vector<Ref<GameObject>>& generated);
    /// On top of what is pending, in order.
    void Queue(std::vector<std::function<void()>> steps);

    std::vector<std::function<void()>> m_pending;  // the next on top
    std::vector<std::pair<Ref<Component>, Data>> m_unread;
    size_t m_read = 0;
};

/// The objects of a scene file, as the children of one nameless object that is in no scene.
Ref<GameObject> BuildScene(std::string_view name);

/// A scene's objects built a step at a time, exactly as `BuildScene` builds them at once: one step reads the file, one
/// makes each object with its own keys and components, and one reads each component's fields. A step throws what
/// `BuildScene` would, after which the build is of no use.
class SceneBuild {
public:
    explicit SceneBuild(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    bool IsDone() const;
    void Step();
    /// Takes the steps left, and then the objects.
    Ref<GameObject> Finish();

private:
    std::string m_name;
    TemplateBuilder m_builder;
    Ref<GameObject> m_holder;
};

}  // namespace engine
