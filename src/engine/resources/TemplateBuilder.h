#pragma once

#include <vector>

#include "engine/resources/Data.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Turns extended object data into objects, running no hook. All objects and components are made before any field is
/// read, so that references may point forwards, and templates may refer to each other.
class TemplateBuilder {
public:
    Ref<GameObject> MakeObjects(std::string name, const Data& data, Transform* parent = nullptr);
    void ReadFields();

private:
    void Apply(GameObject& object, const Data& data);
    void ApplyProperty(GameObject& object, const Data::Member& property);
    void ApplyComponent(GameObject& object, const Data::Member& entry);
    void ApplyChild(GameObject& object, const Data::Member& entry, const std::vector<Ref<GameObject>>& generated);

    std::vector<std::pair<Ref<Component>, Data>> m_unread;
};

/// The objects of a scene file, as the children of one nameless object that is in no scene.
Ref<GameObject> BuildScene(std::string_view name);

}  // namespace engine
