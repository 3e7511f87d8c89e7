/*
 * Looks for gaps in what each shark needs and reports them as sentences. `CheckSharkRoster` loads
 * the roster and hands each finding to the `ContentCheck`; `SharkRosterProblems` walks the enum,
 * and `SharkProblems` examines one shark with a short-lived `SharkChecker`. Gaps are collected
 * rather than thrown, so that one pass can list several for the same shark.
 */
#include "app/catalog/SharkRosterCheck.h"

#include <fmt/format.h>

#include "app/content/Content_SharkStats.h"
#include "app/localization/Localization.h"
#include "app/utilities/UtilLoading.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"

namespace {

using Stats = SharkStatsContent::Stats;

constexpr const char* kRosterPath = "Settings/Content_SharkStats";

class SharkChecker {
public:
    SharkChecker(SharkType shark, const Ref<Stats>& stats) : m_shark(shark), m_stats(stats) {}

    // Moves the collected problems out, so a checker serves for one run.
    std::vector<std::string> Run() {
        // A record that the content does not give is a blank one of the roster's own, named after no file.
        const bool hasStats = m_stats && !m_stats->Name().empty();
        if (!hasStats) {
            Problem("has no stats in " + std::string(kRosterPath));
        } else if (m_stats->sharkType != m_shark) {
            // A record under the wrong type is still a record, so its icon and texts are checked
            // below as well.
            Problem("has the stats of " + EnumName(m_stats->sharkType));
        }
        // These four paths follow from the type alone, so they are checked even without a record.
        NeedTemplate("menu", Util::GetSharkResourcePath(m_shark));
        NeedTemplate("run", Util::GetPlayerSharkResourcePath(m_shark));
        NeedIcon("in-game", MENUS::InGameSharkIconPath(m_shark));
        NeedIcon("discount", MENUS::DiscountSharkIconPath(m_shark));
        // From here on the paths and ids come out of `m_stats`, which may be null or blank. The
        // explicit move is needed because returning a member would copy it.
        if (!hasStats) return std::move(m_problems);
        NeedIcon("museum", MENUS::MuseumIconPath(m_stats->spriteName));
        NeedText("name", m_stats->name);
        NeedText("short name", m_stats->shortName);
        NeedText("description", m_stats->description);
        NeedText("panel description", m_stats->panelDescription);
        return std::move(m_problems);
    }

private:
    void Problem(const std::string& text) {
        m_problems.push_back(fmt::format("the shark {} {}", EnumName(m_shark), text));
    }

    void NeedTemplate(std::string_view kind, const std::string& path) {
        // Only the file's presence is tested, and the template is not loaded: the path `a/b` is
        // looked up as `resources/a/b.yaml`. Icons, by contrast, must load as a `Sprite`.
        if (!Content::Exists("resources/" + path + ".yaml")) Problem(fmt::format("has no {} template {}", kind, path));
    }

    void NeedIcon(std::string_view kind, const std::string& path) {
        if (!Resources::Load<Sprite>(path)) Problem(fmt::format("has no {} icon {}", kind, path));
    }

    void NeedText(std::string_view kind, const std::string& id) {
        if (id.empty()) return Problem(fmt::format("has no {}", kind));
        // Getting the id itself back is taken as a missing text, so a text that equals its own id
        // is reported too.
        if (Localization::instance()->Get(id) == id) Problem(fmt::format("has no text for its {} {}", kind, id));
    }

    SharkType m_shark;
    Ref<Stats> m_stats;
    std::vector<std::string> m_problems;
};

void CheckSharkRoster(ContentCheck& check) {
    check.Try([&check] {
        const Ref<Content_SharkStats> content = Resources::Load<Content_SharkStats>(kRosterPath);
        if (!content) return check.Missing("resource", kRosterPath, "the shark roster");
        for (std::string& problem : SharkRosterProblems(*content->mSharkStatsContent)) {
            check.Problem(std::move(problem));
        }
    });
}

}  // namespace

std::vector<std::string> SharkProblems(SharkType shark, const Ref<Stats>& stats) {
    return SharkChecker(shark, stats).Run();
}

std::vector<std::string> SharkRosterProblems(const SharkStatsContent& roster) {
    std::vector<std::string> problems;
    for (const SharkType shark : EnumValues<SharkType>()) {
        if (shark == SharkType::none) continue;
        // The count is the first value outside the tables: were it 40, shark 39 would get the full
        // check and shark 40 only this problem. Skipping the rest keeps such a value away from
        // `roster.Of`.
        if (static_cast<int>(shark) >= kSharkTypeCount) {
            problems.push_back(
                fmt::format("the shark {} lies beyond kSharkTypeCount, the count of sharks that the "
                            "tables by shark hold",
                            EnumName(shark)));
            continue;
        }
        std::ranges::move(SharkProblems(shark, roster.Of(shark)), std::back_inserter(problems));
    }
    return problems;
}

CONTENT_RULE(CheckSharkRoster);
