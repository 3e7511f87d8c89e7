/*
 * Draws gacha rewards from a remotely configured table and keeps those won during a session until
 * they are paid out. LoadRemoteConfig fills the table and the alternative reward and switches the
 * draws on. GetGachaReward picks an entry by its chance and swaps it for the alternative when the
 * player owns it already or no entry was hit. Showing a reward in the run and granting it are
 * separate: GiveRewardIngame only displays it, while AddSessionReward and GiveSessionRewards
 * handle the grant.
 */
#include "liveops/gacha/GachaManager.h"

#include "app/boot/Rozu.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Accessory.h"
#include "app/progress/GameProgress.h"
#include "engine/animation/Animation.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "run/eating/EdibleVisualiser.h"
#include "shop/catalog/ShopManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr int kDraws = 10000;  // a chance in percent covers 100 draws per point

Ref<GachaManager::Reward> RewardOf(const Value& entry, bool withChance) {
    const NestedDictionary view(entry);
    const Ref<GachaManager::Reward> reward = New<GachaManager::Reward>();
    reward->m_sku = view.GetString("sku");
    if (withChance) reward->m_chance = view.GetFloat("chance", 0);
    reward->m_amount = view.GetInt("amount", 0);
    return reward;
}

}  // namespace

void GachaManager::LoadRemoteConfig(RemoteConfigManager& provider) {
    const Value rewards = provider.GetVariableObject("Gacha.Rewards");
    if (rewards.IsMap()) {
        // Collected apart from m_rewards and moved in at the end, so one bad entry rejects the new
        // table as a whole and the previous one stays.
        std::vector<Ref<Reward>> read;
        try {
            for (int index = 0; index < rewards.Count(); ++index) {
                // Keys must run without a gap from Reward0: a map of three entries needs Reward0,
                // Reward1 and Reward2, and a missing one throws.
                const Value* entry = rewards.Find(Concat("Reward", index));
                if (!entry || !entry->IsMap()) throw FormatError(Concat("no object under Reward", index));
                read.push_back(RewardOf(*entry, true));
            }
            m_rewards = std::move(read);
        } catch (const std::exception& error) {
            ZQ::Edibles.Error(Concat("Gacha.Rewards cannot be read: ", error));
        }
    }
    if (const Value alternative = provider.GetVariableObject("Gacha.AltReward"); alternative.IsMap())
        m_altReward = RewardOf(alternative, false);
    // Loading turns the draws on but does not turn them off again.
    if (!m_rewards.empty()) Enabled = true;
}

bool GachaManager::GetGachaReward(Ref<Reward>& reward) {
    reward = nullptr;
    if (!Enabled) return false;
    return GetGachaReward(reward, Random::Range(0, kDraws));
}

// Chances add up along the list. With chances of 2.5 and 10 the limits are 250 and 1250: draw 249
// hits the first entry, 250 the second, and 1250 or more hits none. The order of the entries
// therefore decides which draws belong to which.
bool GachaManager::GetGachaReward(Ref<Reward>& reward, int draw) {
    reward = nullptr;
    if (!Enabled) return false;
    float sum = 0;
    for (const Ref<Reward>& candidate : m_rewards) {
        sum += candidate->m_chance * 100;
        if (static_cast<float>(draw) < sum) {
            reward = candidate;
            break;
        }
    }
    // False with a reward means that the drawn one stands, and false without one that draws are
    // off. True means that the alternative took its place.
    if (reward && !GameProgress::OwnsReward(reward->m_sku)) return false;
    reward = m_altReward;
    return true;
}

void GachaManager::GiveRewardIngame(const Ref<Reward>& reward, Vector3 position) {
    if (!reward) return;
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(reward->m_sku);
    const Handle<Accessory> prefab = item ? ShopManager::GetAccessoryPrefab(item) : nullptr;
    if (!prefab) return;
    const Handle<GameObject> copy = Instantiate(prefab->GetGameObject(), position, kIdentity);
    // The copy is for show, so it is stripped down before the HUD's visualiser captures it.
    Tarvo::TarvoUtilities::DestroyAllExceptTransform(copy);
    if (const Handle<Animation> animation = copy->GetComponentInChildren<Animation>()) Destroy(animation);
    copy->GetTransform()->SetPosition(position);
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (hud && hud->EdibleVisualiser()) hud->EdibleVisualiser()->CaptureItem(copy);
}

void GachaManager::AddSessionReward(const Ref<Reward>& reward) {
    // The list is created with the first reward, so an empty optional means that nothing is
    // waiting.
    if (!m_sessionRewards) m_sessionRewards.emplace();
    m_sessionRewards->push_back(reward);
}

void GachaManager::GiveSessionRewards() {
    if (!m_sessionRewards) return;
    for (const Ref<Reward>& reward : *m_sessionRewards)
        if (reward) GameProgress::ApplyReward(reward->m_sku, reward->m_amount, nullptr, false);
    // Clearing the list makes a second call grant nothing until new rewards are added.
    m_sessionRewards.reset();
}
