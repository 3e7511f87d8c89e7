#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Type.h"

namespace engine {

class GameObject;

/// One run of the content check. It loads every template, asset and scene, then runs the checks that modules add.
class ContentCheck {
public:
    using Rule = void (*)(ContentCheck& check);
    static bool AddRule(const char* name, Rule rule);

    /// Returns the problems found.
    static std::vector<std::string> Run();
    /// The same for the rule of that name alone, over the templates and scenes whose files begin with `files`
    /// ("resources/Tests/"): a rule's own test, which need not wait for the whole content to load.
    static std::vector<std::string> Run(std::string_view rule, std::string_view files);

    void Problem(std::string text);
    /// Reports something that is named but absent, unless content/pending.txt lists `name`.
    void Missing(std::string_view kind, const std::string& name, std::string_view where);
    /// The entries of content/pending.txt. A rule reports those of its kind that do exist.
    const std::vector<std::string>& PendingEntries() const { return m_pending; }
    /// Runs `step`; what it throws becomes a problem.
    void Try(const std::function<void()>& step);

    struct Tree {
        std::string file;
        Ref<GameObject> root;  // a scene's objects are the children of a root of no name
    };
    /// Every template and scene that loaded. No hook has run on them.
    const std::vector<Tree>& Trees() const { return m_trees; }

private:
    void Load(std::string_view files);

    std::vector<std::string> m_problems;
    std::vector<std::string> m_pending;
    std::vector<Tree> m_trees;
};

}  // namespace engine

/// At namespace scope: `CONTENT_RULE(CheckGlyphs);`
#define CONTENT_RULE(rule) \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kRule) = ::engine::ContentCheck::AddRule(#rule, rule)
