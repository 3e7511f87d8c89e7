#pragma once

#include "foundation/Prelude.h"
#include "liveops/jam/DAZManager.h"

class ShopItem;

namespace QRV {

/// The lists of a reward track's collect panel: an entry (a picture and a text, copied from a template) per item, with
/// the coins and then the gems summed in front of them.
class RewardCollectList {
public:
    using Reward = DAZManager::Reward;

    RewardCollectList(Handle<Transform> parent, Handle<GameObject> entryTemplate)
        : m_parent(std::move(parent)), m_template(std::move(entryTemplate)) {}

    /// What one reward adds: its currency to the sums, or its item. An item already owned adds its alternative, unless
    /// the item itself was given.
    static Ref<ShopItem> CalCollectRewards(const Reward& reward, int& coins, int& gems);

    void Clear();
    /// The first `count` rewards that are not given yet.
    void ShowWaiting(int count, std::vector<Reward>& rewards);
    /// Every reward of the list, given or not.
    void ShowAll(const std::vector<Reward>& rewards);

private:
    void Show(const std::vector<const Reward*>& rewards);
    void AddEntry(const Ref<Sprite>& picture, const std::string& text, bool first);

    Handle<Transform> m_parent;
    Handle<GameObject> m_template;
};

}  // namespace QRV
