#include "liveops/gameevents/GameEventsManagersController.h"

Ref<GameEventsManagersController> GameEventsManagersController::Instance() {
    PENDING();
    static const Ref<GameEventsManagersController> controller = New<GameEventsManagersController>();
    return controller;
}
