#pragma once

#include <array>

#include "foundation/Prelude.h"

class CoinPrize;

/// Throws the coins, gems and event points that show a reward. They are only for show: the caller credits the reward.
class CoinsDealer : public Component {
public:
    static constexpr int COINS_POOL_SIZE = 25;
    static constexpr int MAX_COINS_PER_SHOOT = 20;

    static Handle<CoinsDealer> Instance();

    /// Event points in place of coins when `isTrash` is set.
    void InstantiateCoins(const Vector3& pos, int amount, bool isTrash = false);
    void InstantiateDiamonds(const Vector3& pos, int amount);
    /// Nothing without a template.
    Handle<CoinPrize> SpawnCoin(const Handle<CoinPrize>& prefab, const Vector3& pos);

    Handle<CoinPrize> CoinPrefab;
    Handle<GameObject> DiamondPrefab;
    Handle<CoinPrize> TrashPrefab;

private:
    using Ring = std::array<Handle<CoinPrize>, COINS_POOL_SIZE>;

    void Awake() override;
    void Fill(Ring& ring, const Handle<CoinPrize>& prefab);

    Ring mCoinsPool;
    Ring mTrashPool;
    int mLastIndex = 0;  // shared by both rings

    static inline Handle<CoinsDealer> instance;

    REGISTERED(CoinsDealer, Component);
};
