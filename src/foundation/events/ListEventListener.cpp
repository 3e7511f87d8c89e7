/*
 * Holds the one program-wide function that decides whether listener lists are muted; until one is
 * set, nothing is muted.
 */
#include "foundation/events/ListEventListener.h"

namespace Tarvo {
namespace {

// The static lives inside the function so that it is ready even for a caller that runs during
// static initialisation.
bool (*&MutedWhen())() {
    static bool (*muted)() = nullptr;
    return muted;
}

}  // namespace

bool AreListenerListsMuted() { return MutedWhen() && MutedWhen()(); }

void SetListenerListsMutedWhen(bool (*muted)()) { MutedWhen() = muted; }

}  // namespace Tarvo
