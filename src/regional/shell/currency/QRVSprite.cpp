/*
 * Chooses the icon for an amount of coins or gems by finding its place in a short table of limits,
 * and loads live event pictures by key from the resources.
 */
#include "regional/shell/currency/QRVSprite.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace QRV {
namespace {

/// The largest amount that each pile but the last stands for.
using PileLimits = std::array<int, 5>;
constexpr PileLimits kCoinLimits = {6'000, 13'000, 30'000, 90'000, 200'000};
constexpr PileLimits kGemLimits = {60, 130, 300, 900, 2'000};

// Finds the first limit that is not below the amount, so a limit still belongs to its own pile:
// 6,000 coins give index 0, 6,001 give 1. The limits must ascend for this search.
size_t PileFor(int amount, const PileLimits& limits) {
    return std::ranges::lower_bound(limits, amount) - limits.begin();
}

}  // namespace

REGISTER(QRVSprite) {
    FIELD(point);
    FIELD(apple);
    FIELD(gem1);
    FIELD(gem2);
    FIELD(gem3);
    FIELD(gem4);
    FIELD(gem5);
    FIELD(gem6);
    FIELD(coin1);
    FIELD(coin2);
    FIELD(coin3);
    FIELD(coin4);
    FIELD(coin5);
    FIELD(coin6);
    FIELD(sharkLevelUp);
}

Ref<Sprite> QRVSprite::coin(int amount) const {
    // Six sprites face five limits, so an amount above the last limit gives index 5, the last
    // sprite.
    return std::array{coin1, coin2, coin3, coin4, coin5, coin6}[PileFor(amount, kCoinLimits)];
}

Ref<Sprite> QRVSprite::gem(int amount) const {
    return std::array{gem1, gem2, gem3, gem4, gem5, gem6}[PileFor(amount, kGemLimits)];
}

Ref<Sprite> QRVSprite::liveEventTitleBG(const std::string& key) { return Resources::Load<Sprite>("Textures/" + key); }

Ref<Sprite> QRVSprite::liveEventIcon(const std::string& key) { return Resources::Load<Sprite>("liveEventIcon/" + key); }

}  // namespace QRV
