#include "foundation/events/ListEventListener.h"

#include "liveops/gameevents/GameEventsManagersController.h"

namespace Tarvo {

bool AreListenerListsMuted() { return GameEventsManagersController::Instance()->IsPlayingGameEvent; }

}  // namespace Tarvo
