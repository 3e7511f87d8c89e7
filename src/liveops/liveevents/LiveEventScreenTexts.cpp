/*
 * Turns leaderboard entries into the strings the live-event screens print. Wording is looked up by
 * key through ScreenText, and numbers are grouped by the current culture, so a change of language
 * affects both. ScoreText dereferences entry.LiveEvent and needs an entry tied to its event;
 * PositionText needs that too when isPlayer is true.
 */
#include "liveops/liveevents/LiveEventScreenTexts.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/text/TimeString.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/PrizeTier.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialPlatform.h"

namespace LiveEventScreenTexts {
namespace {

constexpr double kScreenSecondsPerMinute = 60;
constexpr float kWholeBoard = 100;  // percent

std::string ScreenText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

std::string Grouped(int64_t number) { return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", number); }

std::string ScoreText(const Tarvo::Leaderboard::Entry& entry) {
    using Type = Tarvo::LiveEvent::Type;
    const Tarvo::LiveEvent& event = *entry.LiveEvent;
    switch (event.EventType()) {
        case Type::SCORE_MAX:
        case Type::COINS_MAX:
        case Type::COINS_SUM:
        case Type::ENEMY_MAX:
        case Type::ENEMY_SUM: return Format(Localization::instance()->CurrentCultureInfo(), "{0:n0}", entry.Score());
        case Type::TIME_MAX:
        case Type::TIME_SUM:
        case Type::ENEMY_TIME_MIN:
            // The score is in whole seconds and the formatter is handed minutes, so 90 goes in as
            // 1.5.
            return TimeString::GetFormatedTimeString(static_cast<double>(entry.Score()) / kScreenSecondsPerMinute);
        case Type::GENERIC_MAX:
        case Type::GENERIC_SUM:
            return Format(ScreenText("FE_EVENT_SCORE_FORMAT_" + engine::Text::ToUpper(event.GenericEventKey())),
                          Grouped(entry.Score()));
    }
    throw std::out_of_range(Concat("No score text for the live-event kind ", static_cast<int>(event.EventType())));
}

std::string PositionText(const Tarvo::Leaderboard::Entry& entry, bool isPlayer) {
    const std::string rank = Grouped(entry.Rank());
    if (!isPlayer) return Format(ScreenText("FE_EVENT_LEADERBOARD_RANK"), rank);
    float largest = 0;
    float band = kWholeBoard;
    bool found = false;
    // Finds the narrowest tier that still holds the entry, whatever order the tiers come in. With
    // tiers 10, 50 and 100, percentile 8 gives band 10 and percentile 30 gives band 50.
    for (const Ref<Tarvo::PrizeTier>& tier : entry.LiveEvent->PrizeTiers()) {
        largest = std::max(largest, tier->Percentile());
        if (tier->Percentile() >= entry.Percentile() && (!found || tier->Percentile() < band)) {
            band = tier->Percentile();
            found = true;
        }
    }
    // Percentile 60 would land in band 100, the largest of those tiers, and get the rank alone. So
    // does an event without tiers, where largest stays 0.
    if (band < largest) return Format(ScreenText("FE_EVENT_LEADERBOARD_RANK_AND_PERCENTILE"), rank, band);
    return Format(ScreenText("FE_EVENT_LEADERBOARD_RANK"), rank);
}

bool IsPlayer(const Tarvo::Leaderboard::Entry& entry) {
    return entry.TarvoID() == TarvoServer::Instance()->GetUserID();
}

std::string PlayerName() {
    // The platform may be null or have an empty user name; both cases fall back to the translated
    // word.
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForCloudSave();
    if (social && !social->GetUserName().empty()) return social->GetUserName();
    return ScreenText("FE_EVENT_LEADERBOARD_ME");
}

}  // namespace LiveEventScreenTexts
