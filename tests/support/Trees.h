/*
 * Builds objects from YAML text and compares their layout. A Tree provides its text as a resource,
 * loads it back and keeps the instance's root, where Get looks for components. The Near overloads
 * return assertion results that print the actual value on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace testing {

/// A live object made from a template that is written in the test.
class Tree {
public:
    explicit Tree(const std::string& yaml) {
        // The count runs on for the whole process, giving Tests/Tree1, then Tests/Tree2, so no two
        // trees share a path.
        static int count = 0;
        const std::string path = "Tests/Tree" + std::to_string(++count);
        engine::Content::Provide("resources/" + path + ".yaml", yaml);
        root = engine::Instantiate(engine::Resources::Load<engine::GameObject>(path));
    }

    /// A component of the descendant of that name, or of the root.
    template <class T = engine::RectTransform>
    engine::Handle<T> Get(std::string_view name = "") const {
        return name.empty() ? root->GetComponent<T>() : root->GetTransform()->FindDescendant(name)->GetComponent<T>();
    }

    engine::Handle<engine::GameObject> root;
};

inline AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected) {
    // The tolerance is on the distance, not on each axis: 0.015 off on both makes about 0.021 and
    // fails.
    if (engine::Distance(actual, expected) < 0.02f) return AssertionSuccess();
    return AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

inline AssertionResult Near(const engine::Rect& actual, const engine::Rect& expected) {
    if (Near(actual.Min(), expected.Min()) && Near(actual.Size(), expected.Size())) return AssertionSuccess();
    return AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                              << actual.height << ")";
}

}  // namespace testing

using testing::Near;
using testing::Tree;
