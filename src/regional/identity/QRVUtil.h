#pragma once

#include "foundation/Prelude.h"

namespace QRVUtil {

/// The object itself when it has that name, then its children of that name, or all such descendants, depth first.
inline std::vector<Handle<GameObject>> FindSubObjects(const Handle<GameObject>& object, std::string_view name,
                                                      bool isRecursive) {
    std::vector<Handle<GameObject>> found;
    if (!object) return found;
    if (object->Name() == name) found.push_back(object);
    for (const Handle<Transform>& child : object->GetTransform()->Children()) {
        if (isRecursive) {
            for (const Handle<GameObject>& match : FindSubObjects(child->GetGameObject(), name, true))
                found.push_back(match);
        } else if (child->Name() == name) {
            found.push_back(child->GetGameObject());
        }
    }
    return found;
}

/// The components of those that have one.
template <class T>
std::vector<Handle<T>> FindSubObjects(const Handle<GameObject>& object, std::string_view name, bool isRecursive) {
    std::vector<Handle<T>> found;
    for (const Handle<GameObject>& match : FindSubObjects(object, name, isRecursive)) {
        if (const Handle<T> component = match->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace QRVUtil
