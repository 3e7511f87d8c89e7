#pragma once

#include "foundation/Prelude.h"

/// The ids that a live event may name as its target. A new list holds all those that the game ships with.
class Content_Enemies : public Asset {
public:
    Content_Enemies();

    std::vector<std::string> m_enemis;

    REGISTERED(Content_Enemies, Asset);
};
