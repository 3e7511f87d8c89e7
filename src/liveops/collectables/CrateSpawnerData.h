#pragma once

#include "foundation/Prelude.h"

/// On a spawner: what its crate may hold.
class CrateSpawnerData : public Component {
public:
    int m_points = 0;
    int m_coins = 50;
    int m_gems = 0;
    int m_health = 0;
    float m_coinsFactor = 0.33f;
    float m_gemsFactor = 0.66f;
};
