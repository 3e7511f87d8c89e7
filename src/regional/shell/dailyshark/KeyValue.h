#pragma once

#include <string>

#include "engine/core/Type.h"

template <class Key, class Item>
struct KeyValue {
    Key key{};
    Item value{};
};

/// A name and an amount, as content gives them.
struct StringInt {
    std::string key;
    int value = 0;

    REGISTERED_STRUCT(StringInt);
};
