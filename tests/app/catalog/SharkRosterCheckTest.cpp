/*
 * Checks that SharkRosterProblems finds nothing wrong with the shipped roster and names what is
 * lacking in a made-up one. Rosters come through RosterAt, and the faulty one is first put in
 * place with Content::Provide, so that loading it afterwards finds it. The results are compared as
 * whole lists, which pins the order of the messages as well as their wording.
 */
#include "app/catalog/SharkRosterCheck.h"

#include <gtest/gtest.h>

#include "app/content/Content_SharkStats.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

// Throws where a gtest ASSERT could not be used, since those return without a value.
const SharkStatsContent& RosterAt(const std::string& path) {
    const Ref<Content_SharkStats> content = Resources::Load<Content_SharkStats>(path);
    if (!content) throw Error("no roster at " + path);
    return *content->mSharkStatsContent;
}

TEST(SharkRoster, EverySharkOfTheGameHasWhatItNeeds) {
    EXPECT_EQ(SharkRosterProblems(RosterAt("Settings/Content_SharkStats")), std::vector<std::string>());
}

TEST(SharkRoster, ASharkWithoutItsStatsOrTextsOrIconsIsRefused) {
    Content::Provide("resources/Tests/Roster.yaml", R"(
type: Content_SharkStats
mSharkPowersJson: Settings/SharkPowers
mSharkStatsContent: {m_reef: Settings/Sharks/reef, m_mako: Tests/Mako}
)");
    // Extends the shipped mako and spoils three fields, so the list holds three messages for it
    // and reef adds none.
    Content::Provide("resources/Tests/Mako.yaml",
                     "extends: Settings/Sharks/mako\nname: no text\nshortName: ''\n"
                     "spriteName: nobody");
    std::vector<std::string> expected = {"the shark mako has no museum icon Textures/Museum/nobody",
                                         "the shark mako has no text for its name no text",
                                         "the shark mako has no short name"};
    // The roster names just reef and mako, so the sharks after mako in the enum lack stats.
    for (const SharkType shark : EnumValues<SharkType>()) {
        if (shark > SharkType::mako)
            expected.push_back("the shark " + EnumName(shark) + " has no stats in Settings/Content_SharkStats");
    }
    EXPECT_EQ(SharkRosterProblems(RosterAt("Tests/Roster")), expected);

    // 99 is no enumerator, so messages and asset paths carry the bare number.
    const auto stranger = static_cast<SharkType>(99);
    EXPECT_EQ(
        SharkProblems(stranger, RosterAt("Tests/Roster").Of(SharkType::reef)),
        (std::vector<std::string>{"the shark 99 has the stats of reef",
                                  "the shark 99 has no menu template Prefabs/MenuSharks/PF_MenuShark99",
                                  "the shark 99 has no run template Prefabs/Sharks/PF_PlayerShark99",
                                  "the shark 99 has no in-game icon Textures/SharkIcons/IC_ingame_shark_99",
                                  "the shark 99 has no discount icon Textures/SharkIcons/SharkDiscount/SD_shark_99"}));
}

}  // namespace
