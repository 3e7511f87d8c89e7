#include "testagent/binding/StringList.h"

#include "engine/core/Errors.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

CoreException ArgumentNull(const std::string& paramName) {
    return CoreException(CoreErrorKind::ArgumentNull, "Value cannot be null.", nullptr, paramName);
}

CoreException BelowZero(const std::string& paramName) {
    return CoreException(CoreErrorKind::ArgumentOutOfRange, "Value is less than zero", nullptr, paramName);
}

}  // namespace

void StringList::Dispose(bool) { Release(&Table::delete_StringList); }

StringList::StringList() : StringList(Table::new_StringList__SWIG_0(), true) { RaisePending(); }

StringList::StringList(const std::vector<std::string>* c) : StringList() {
    if (!c) throw ArgumentNull("c");
    for (const std::string& text : *c) Add(text);
}

StringList::StringList(std::initializer_list<std::string> c) : StringList() {
    for (const std::string& text : c) Add(text);
}

void StringList::Clear() {
    Table::StringList_Clear(swigCPtr);
    RaisePending();
}

void StringList::Add(const std::string& x) {
    Table::StringList_Add(swigCPtr, x.c_str());
    RaisePending();
}

std::uint32_t StringList::size() const {
    const std::uint32_t count = Table::StringList_size(swigCPtr);
    RaisePending();
    return count;
}

std::string StringList::getitemcopy(std::int32_t index) const {
    std::string text = Table::TakeString(Table::StringList_getitemcopy(swigCPtr, index));
    RaisePending();
    return text;
}

std::string StringList::getitem(std::int32_t index) const {
    std::string text = Table::TakeString(Table::StringList_getitem(swigCPtr, index));
    RaisePending();
    return text;
}

void StringList::setitem(std::int32_t index, const std::string& value) {
    Table::StringList_setitem(swigCPtr, index, value.c_str());
    RaisePending();
}

void StringList::Insert(std::int32_t index, const std::string& x) {
    Table::StringList_Insert(swigCPtr, index, x.c_str());
    RaisePending();
}

void StringList::RemoveAt(std::int32_t index) {
    Table::StringList_RemoveAt(swigCPtr, index);
    RaisePending();
}

bool StringList::Contains(const std::string& value) const {
    const bool found = Table::StringList_Contains(swigCPtr, value.c_str()) != 0;
    RaisePending();
    return found;
}

std::int32_t StringList::IndexOf(const std::string& value) const {
    const std::int32_t position = Table::StringList_IndexOf(swigCPtr, value.c_str());
    RaisePending();
    return position;
}

bool StringList::Remove(const std::string& value) {
    const bool removed = Table::StringList_Remove(swigCPtr, value.c_str()) != 0;
    RaisePending();
    return removed;
}

void StringList::CopyTo(std::int32_t index, std::span<std::string> array, std::int32_t dimensions,
                        std::int32_t arrayIndex, std::int32_t count) const {
    if (index < 0) throw BelowZero("index");
    if (arrayIndex < 0) throw BelowZero("arrayIndex");
    if (count < 0) throw BelowZero("count");
    if (dimensions > 1) throw CoreException(CoreErrorKind::Argument, "Multi dimensional array.", nullptr, "array");
    if (std::int64_t{index} + count > Count() || static_cast<std::size_t>(arrayIndex) + count > array.size()) {
        throw CoreException(CoreErrorKind::Argument, "Number of elements to copy is too large.");
    }
    for (std::int32_t i = 0; i < count; ++i) array[arrayIndex + i] = getitemcopy(index + i);
}

void StringList::CopyTo(std::int32_t index, std::vector<std::string>* array, std::int32_t arrayIndex,
                        std::int32_t count) const {
    if (!array) throw ArgumentNull("array");
    CopyTo(index, std::span<std::string>(*array), 1, arrayIndex, count);
}

void StringList::CopyTo(std::vector<std::string>* array, std::int32_t arrayIndex) const {
    CopyTo(0, array, arrayIndex, Count());
}

}  // namespace Probex
