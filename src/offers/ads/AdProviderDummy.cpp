/*
 * Stands in for a network with a timer, and keeps its paid listeners in a shared list that is
 * never changed in place. Adding and removing both go through ReplaceListeners, which changes a
 * copy and swaps it in, so whoever loaded the old list can go on reading it.
 */
#include "offers/ads/AdProviderDummy.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "offers/ads/VideoAdsManager.h"

namespace Tarvo::Ads::Providers {

namespace {

template <class Change>
void ReplaceListeners(std::atomic<std::shared_ptr<const std::vector<AdPaidListener>>>& listeners, Change change) {
    std::shared_ptr<const std::vector<AdPaidListener>> before = listeners.load();
    std::shared_ptr<const std::vector<AdPaidListener>> after;
    // A failed exchange puts the current list into `before`, so `change` can run several times,
    // each on a fresh copy.
    do {
        auto changed = std::make_shared<std::vector<AdPaidListener>>(*before);
        change(*changed);
        after = std::move(changed);
    } while (!listeners.compare_exchange_weak(before, after));
}

}  // namespace

void AdProviderDummy::AddOnAdPaid(AdPaidListener listener) {
    ReplaceListeners(OnAdPaid, [&listener](Listeners& list) { list.push_back(listener); });
}

void AdProviderDummy::RemoveOnAdPaid(const AdPaidListener& listener) {
    ReplaceListeners(OnAdPaid, [&listener](Listeners& list) {
        // Searches from the back: removing A from A, B, A leaves A, B.
        const auto found = std::ranges::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
    });
}

void AdProviderDummy::TryToShowAd(const AdLocation& /*location*/, AdProviderCallback callback) {
    Rozu::Wait(kShowSeconds, {this, [callback] { callback(AdResult(AdResultType::Success, "Success")); }},
               /*ignoreTimescale=*/true);
}

}  // namespace Tarvo::Ads::Providers
