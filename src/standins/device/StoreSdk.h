#pragma once

namespace standins {

/// How the store SDK's Java side answers the next purchase. Each answer comes from a thread of its own.
enum class StoreSdkAnswer {
    Normal,        // as the store would: a purchase is bought (state 1) and stays owned until consumed
    GoogleCode,    // the code given, with nothing
    CutOff,        // success, with its JSON cut off halfway
    Pending,       // a purchase accepted but not yet paid (state 2)
    AlreadyOwned,  // ITEM_ALREADY_OWNED
};

/// Plays the Java side of the publisher's store SDK, a store of its own that charges nothing, with its purchases in
/// `standins/storesdk.db` in the data folder. No build of the game reaches it: only tests make its class.
void InstallStoreSdk();
/// For tests: the next purchase's answer. `googleCode` goes with `GoogleCode`.
void SetNextStoreSdkAnswer(StoreSdkAnswer answer, int googleCode = 6);

}  // namespace standins
