/*
 * Start collects the twirls on the object and gives each a fixed time offset; Update swings their
 * angles by a sine whose size depends on the player's depth. At the surface, above it or without a
 * player the angle is 0.
 */
#include "creatures/props/TwirlController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Twirl.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(TwirlController) {
    FIELD(m_intensity);
    FIELD(m_speed);
}

void TwirlController::Start() {
    m_effects = GetComponents<Twirl>();
    m_offsets.clear();
    for (size_t index = 0; index < m_effects.size(); ++index) m_offsets.push_back(kOffsetStep * index);
}

void TwirlController::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const float height = player ? player->position().y : 0;
    // A depth of 10 gives 0.4, and the cap of 0.75 is reached at 18.75.
    const float depth = std::min(std::abs(std::min(height, 0.0f)) / kFullDepth, kMostFactor);
    for (size_t index = 0; index < m_effects.size(); ++index) {
        if (!m_effects[index]) continue;
        m_effects[index]->angle = depth * std::sin((Time::Now() + m_offsets[index]) * m_speed) * m_intensity;
    }
}
