/*
 * Keeps entries in a list, in the order they were added, and finds them through a sorted index
 * from key to list position. Both must hold the same keys, so additions go through try_emplace and
 * removals through erase or clear. List nodes do not move when others come or go, which keeps the
 * stored positions valid.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
}  // namespace detail

/// A map that is walked in the order in which its keys were first added. It reads like a standard map, keys need
/// `<`, and references and iterators stay valid until their own entry is erased.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    /// What look-ups take: text keys are found without making a string.
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3}
        // gives a = 3, then b = 2.
        for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) {
        // A copied index would point into the other map's list, so it is built anew from the
        // copied entries.
        for (auto entry = begin(); entry != end(); ++entry) m_index.emplace(entry->first, entry);
    }
    // Moving a list keeps iterators to its elements valid, so the moved index still fits.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The argument is already a copy or a moved map, so swapping serves both kinds of assignment,
    // and self-assignment too. Iterators follow their entries through the swap.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

    iterator find(KeyView key) {
        auto found = m_index.find(key);
        return found == m_index.end() ? end() : found->second;
    }
    // The cast only shares the look-up, which changes nothing.
    const_iterator find(KeyView key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(KeyView key) const { return find(key) != end(); }
    /// The value, or null when the key is absent.
    V* Find(KeyView key) {
        auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const V* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    V GetOr(KeyView key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    /// Throws KeyError when the key is absent.
    V& at(KeyView key) {
        V* value = Find(key);
        if (!value) detail::ThrowMissingKey(Describe(key));
        return *value;
    }
    const V& at(KeyView key) const { return const_cast<OrderedMap*>(this)->at(key); }
    // As in std::map, reading an absent key adds it.
    V& operator[](KeyView key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(KeyView key, Args&&... args) {
        if (auto found = find(key); found != end()) return {found, false};
        // With no arguments the value is value-initialised, so a new int starts at 0.
        auto added = m_entries.emplace(end(), K(key), V(std::forward<Args>(args)...));
        // The index holds its own copy of the key.
        m_index.emplace(added->first, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(KeyView key, V value) { return try_emplace(key, std::move(value)); }
    /// A key that is present keeps its place.
    void insert_or_assign(KeyView key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            emplace(key, std::move(value));
        }
    }
    /// Throws ArgumentError when the key is present.
    void Add(KeyView key, V value) {
        if (!emplace(key, std::move(value)).second) detail::ThrowDuplicateKey(Describe(key));
    }
    iterator erase(const_iterator entry) {
        // The index goes first, because erasing the list node destroys the key that `entry` refers
        // to. `entry` must not be end().
        m_index.erase(entry->first);
        return m_entries.erase(entry);
    }
    size_t erase(KeyView key) {
        auto found = find(key);
        if (found == end()) return 0;
        // The conversion picks the iterator overload above.
        erase(const_iterator(found));
        return 1;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : m_entries) values.push_back(entry.second);
        return values;
    }
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    static std::string Describe([[maybe_unused]] KeyView key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return std::string(key);
        } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            // Other key types have no general text form, so the error message shows an empty key.
            return {};
        }
    }

    std::list<value_type> m_entries;
    // std::less<> lets a string_view be compared with the stored strings directly; the default
    // comparison would need a std::string for each look-up.
    std::map<K, iterator, std::less<>> m_index;
};

}  // namespace engine
