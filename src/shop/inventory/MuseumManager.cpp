/*
 * Counts how often each museum fish has been eaten and supplies the texts and picture name for
 * showing it. Eating is reported by type id, and several ids can lead to one fish, so they share
 * its count. The display getters go by position in items instead.
 */
#include "shop/inventory/MuseumManager.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/content/Content_Museum.h"
#include "app/localization/Localization.h"
#include "engine/render/Texture.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "run/state/GameLogic.h"

MuseumManager::MuseumManager() {
    if (const Ref<Content_Museum>& content = Rozu::_Instance->m_settingsMuseum) items = content->mItems;
}

Ref<MuseumFish> MuseumManager::FindByTypeId(std::string_view typeId) const {
    for (const Ref<MuseumFish>& fish : items) {
        if (std::ranges::count(fish->typeIDs, typeId) > 0) return fish;
    }
    return nullptr;
}

// A running live event hears of each catch first, even when the attributes are null or no museum
// fish matches.
void MuseumManager::IncreaseTimesEaten(const Handle<TypeAttributes>& attributes) {
    if (const auto& run = App::gameLogic(); run && run->LiveEventSession())
        run->LiveEventSession()->EatEnemy(attributes);
    const Ref<MuseumFish> fish = attributes ? FindByTypeId(attributes->m_ID) : nullptr;
    // The old count is tested: going from 0 to 1 marks the fish as new, while later catches only
    // add to the count.
    if (fish && fish->TimesEaten++ == 0) fish->IsNew = true;
}

int MuseumManager::GetTimesEatenByTypeID(std::string_view typeId) const {
    const Ref<MuseumFish> fish = FindByTypeId(typeId);
    return fish ? fish->TimesEaten : 0;
}

void MuseumManager::ResetIsNewForAllFish() {
    for (const Ref<MuseumFish>& fish : items) fish->IsNew = false;
}

std::string MuseumManager::GetName(int index) const { return Localization::instance()->Get(items.at(index)->Name); }

std::string MuseumManager::GetDangerLevel(int index) const {
    return Localization::instance()->Get(items.at(index)->DangerLevel);
}

std::string MuseumManager::GetRewardsLevel(int index) const {
    return Localization::instance()->Get(items.at(index)->RewardsLevel);
}

// Gives an empty name for a fish without a picture.
std::string MuseumManager::GetTexture(int index) const {
    const Ref<Texture>& picture = items.at(index)->Image;
    return picture ? picture->Name() : "";
}
