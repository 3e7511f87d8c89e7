#include "liveops/jam/DAZResultsPanel.h"

#include "engine/core/Register.h"

REGISTER(DAZResultsPanel) {}
