/*
 * Loads content files into trees and runs the registered rules over them, gathering every problem
 * as text instead of stopping at the first. Each file and each rule runs in its own `Try`, so a
 * fault in one leaves the others to be checked. The pending names and the trees are in place
 * before the first rule runs, since rules read both.
 */
#include "engine/resources/ContentCheck.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Made on first use, because `AddRule` is called while statics in other files are still being
// initialised. The keys are views, so a rule's name must outlive the map, as the literal from
// `CONTENT_RULE` does.
std::multimap<std::string_view, ContentCheck::Rule>& Rules() {
    static auto* rules = new std::multimap<std::string_view, ContentCheck::Rule>;
    return *rules;
}

std::vector<std::string> ReadPendingEntries() {
    std::vector<std::string> entries;
    std::istringstream lines(Content::Exists("pending.txt") ? Content::ReadFile("pending.txt") : "");
    for (std::string line; std::getline(lines, line);) {
        // Entries are kept whole, spaces included, and `Missing` compares them exactly.
        if (!line.empty() && line[0] != '#') entries.push_back(line);
    }
    return entries;
}

// Drops the first folder and the extension: "resources/Tests/Box.yaml" gives "Tests/Box".
std::string NameInFolder(const std::string& file) {
    const size_t start = file.find('/') + 1;
    return file.substr(start, file.rfind('.') - start);
}

}  // namespace

bool ContentCheck::AddRule(const char* name, Rule rule) {
    Rules().emplace(name, rule);
    return true;
}

std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    check.m_pending = ReadPendingEntries();
    check.Load("");
    for (const auto& [name, rule] : Rules()) check.Try([&] { rule(check); });
    return std::move(check.m_problems);
}

std::vector<std::string> ContentCheck::Run(std::string_view rule, std::string_view files) {
    ContentCheck check;
    check.m_pending = ReadPendingEntries();
    check.Load(files);
    const auto [first, last] = Rules().equal_range(rule);
    for (auto it = first; it != last; ++it) check.Try([&] { it->second(check); });
    return std::move(check.m_problems);
}

void ContentCheck::Load(std::string_view files) {
    for (const std::string& file : Content::List("resources", ".yaml")) {
        if (!file.starts_with(files)) continue;
        Try([&] {
            auto* root = Cast<GameObject>(Resources::Find(NameInFolder(file), detail::Want<Object>()));
            // An asset that is no `GameObject` has still been loaded, and so checked, but gives no
            // tree.
            if (!root) return;
            CloneMap map;
            m_trees.push_back({file, Lifecycle::Copy(*root, map)});
        });
    }
    for (const std::string& file : Content::List("scenes", ".yaml")) {
        if (!file.starts_with(files)) continue;
        Try([&] { m_trees.push_back({file, BuildScene(NameInFolder(file))}); });
    }
}

void ContentCheck::Problem(std::string text) {
    // Several files can run into the same fault, which is then listed once.
    if (std::ranges::count(m_problems, text) == 0) m_problems.push_back(std::move(text));
}

void ContentCheck::Missing(std::string_view kind, const std::string& name, std::string_view where) {
    if (std::ranges::count(m_pending, name) > 0) return;
    Problem(std::string(where) + ": there is no " + std::string(kind) + " '" + name + "'");
}

void ContentCheck::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Problem(error.what());
    }
}

}  // namespace engine
