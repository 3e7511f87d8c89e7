/*
 * Adds two rules to the content check and the command that runs it. One rule searches the sources
 * for literal paths in loading calls and reports those that lead nowhere; the other reports
 * pending entries that have come to exist. The command prints the problems and a tally, and exits
 * with 1 if there were any.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>

#include "SourceFiles.h"
#include "Tool.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

/// Finds the resources and scenes that code loads by a literal path.
void CheckPathsInCode(ContentCheck& check) {
    // Only a lone string literal matches, so a path put together at run time is not checked.
    const std::regex resource(R"re(Load(?:Async)?<([\w:]+)>\(\s*"([^"]+)"\s*\))re");
    tool::ForEachMatchInSources("Load", resource, [&](const std::smatch& match, const std::string& where) {
        // Drops the namespace: "engine::Sprite" becomes "Sprite". Without a colon, rfind gives
        // npos, and npos + 1 wraps to 0, which keeps the whole name.
        const std::string name = match.str(1).substr(match.str(1).rfind(':') + 1);
        const detail::Wanted wanted{TypeInfo::Find(name), [](Object*) { return true; }, &typeid(Object)};
        check.Try([&] {
            if (!Resources::Find(match.str(2), wanted)) check.Missing("resource", match[2], where);
        });
    });

    const std::regex scene(R"re((?:Scenes::Load\w*|LoadFromName\w*)\(\s*"([^"]+)"\s*[,)])re");
    tool::ForEachMatchInSources("Load", scene, [&](const std::smatch& match, const std::string& where) {
        if (!Scenes::Exists(match.str(1))) check.Missing("scene", match[1], where);
    });
}

void CheckPendingResources(ContentCheck& check) {
    const std::vector<std::string> resources = Resources::List("");
    for (const std::string& entry : check.PendingEntries()) {
        // A pending entry does not say whether it is a resource or a scene, so both are tried.
        if (std::ranges::count(resources, entry) > 0 || Scenes::Exists(entry)) {
            check.Problem("pending.txt: '" + entry + "' exists now; take it off the list");
        }
    }
}

CONTENT_RULE(CheckPathsInCode);
CONTENT_RULE(CheckPendingResources);

}  // namespace

TOOL_COMMAND("check-content", "Load all content and report what is wrong or missing") {
    CLI::App options("Load all content and report what is wrong or missing", "gulpy-tool check-content");
    CLI11_PARSE(options, argc, argv);

    const std::vector<std::string> problems = ContentCheck::Run();
    for (const std::string& problem : problems) std::cout << problem << '\n';
    std::cout << Content::List("").size() << " content files, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
