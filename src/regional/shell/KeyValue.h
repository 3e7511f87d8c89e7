/*
 * Pairs a key with an item; both are value-initialised, so a default StringInt holds an empty
 * string and 0.
 */
#pragma once

#include <string>

template <class Key, class Item>
struct KeyValue {
    Key key{};
    Item value{};
};

using StringInt = KeyValue<std::string, int>;
