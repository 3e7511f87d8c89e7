#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "testagent/binding/ListEnumerator.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

/// A list of texts that the core holds, such as the arguments that the option parser reads.
class StringList : public SwigProxy {
    PROBEX_PLAIN_PROXY(StringList)

public:
    /// Walks the list; it stops at the next step once the list changed its size.
    class StringListEnumerator : public ListEnumerator<StringList, std::optional<std::string>> {
    public:
        using ListEnumerator::ListEnumerator;
    };

    StringList();
    /// Holds the texts in order; an absent sequence is an argument-null error for "c".
    explicit StringList(const std::vector<std::string>* c);
    StringList(std::initializer_list<std::string> c);

    StringListEnumerator GetEnumerator() { return StringListEnumerator(*this); }

    void Clear();
    void Add(const std::string& x);
    std::uint32_t size() const;
    std::int32_t Count() const { return static_cast<std::int32_t>(size()); }
    bool IsReadOnly() const { return false; }
    std::string getitemcopy(std::int32_t index) const;
    std::string getitem(std::int32_t index) const;
    void setitem(std::int32_t index, const std::string& value);
    std::string operator[](std::int32_t index) const { return getitem(index); }
    void Insert(std::int32_t index, const std::string& x);
    void RemoveAt(std::int32_t index);
    bool Contains(const std::string& value) const;
    std::int32_t IndexOf(const std::string& value) const;
    bool Remove(const std::string& value);

    /// Copies `count` texts from `index` into `array` from `arrayIndex`. An absent array, a negative position or
    /// count, or too many elements is an argument error.
    void CopyTo(std::int32_t index, std::vector<std::string>* array, std::int32_t arrayIndex, std::int32_t count) const;
    void CopyTo(std::vector<std::string>* array, std::int32_t arrayIndex) const;
    /// For a caller that hands over a table of texts: more than one dimension is an argument error.
    void CopyTo(std::int32_t index, std::span<std::string> array, std::int32_t dimensions, std::int32_t arrayIndex,
                std::int32_t count) const;
};

}  // namespace Probex
