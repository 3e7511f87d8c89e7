#pragma once

#include "app/catalog/SharkStatsContent.h"
#include "engine/resources/Resources.h"

/// What the shark catalogue is built from.
class Content_SharkStats : public Asset {
public:
    Ref<SharkStatsContent> mSharkStatsContent;
    Ref<TextAsset> mSharkPowersJson;

    REGISTERED(Content_SharkStats, Asset);
};
