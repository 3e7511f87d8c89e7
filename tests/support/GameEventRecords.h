#pragma once

#include "analytics/facade/AnalyticsContext.h"
#include "app/content/Content_Enemies.h"
#include "engine/core/Json.h"
#include "liveops/liveevents/LiveEvent.h"
#include "support/Catalogue.h"

/// A live event running from a minute ago for an hour, whose record only carries a configuration.
inline Ref<Tarvo::LiveEvent> RunningGameEventRecord(const char* id) {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const Value definition = ValueMap{{"AndroidPCReady", true},     {"minDeviceType", "low"},
                                      {"minBundleVersion", "1.0"},  {"disableClientUpdateButton", false},
                                      {"remoteConfig", ValueMap{}}, {"nameKey", "港"},
                                      {"requiredShark", ""},        {"requiredAccessory", ""},
                                      {"requiredArea", ""},         {"type", "ENEMY_TIME_MIN"},
                                      {"targetEnemy", "sardine"}};
    return Tarvo::LiveEvent::Parse(ValueMap{{"eventID", id},
                                            {"start", now - 60},
                                            {"end", now + 3600},
                                            {"rawData", Json::Write(definition)},
                                            {"prizeTiers", ValueList{}}});
}

/// Live events are read with the game root and its catalogue in place; the events show from the first run on.
class GameEventTest : public CatalogueTest {
protected:
    GameEventTest() {
        Rozu::_Instance->m_enemiesList = New<Content_Enemies>();
        TarvoAnalytics::m_GameLoopCount = 1;
    }
};
