/*
 * Ends the life of objects and words the errors of their references. An object and its handles
 * share a `Life` record, made on first request. A dying object clears its pointer there and
 * deletes the record only when no other user remains.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Callback.h"
#include "engine/core/TypeName.h"

namespace engine {

std::string ReadableName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    if (name.starts_with("engine::")) name.erase(0, name.find("::") + 2);
    return name;
}

void detail::ThrowEmpty(const std::type_info& pointerType) {
    std::string name = ReadableName(pointerType);
    // Drops the '*', as the type passed in is that of the pointer.
    name.pop_back();
    throw NullError("An empty or expired reference to " + name + " was used");
}

void detail::ThrowNotAnObject(const std::type_info& type) {
    throw CastError(ReadableName(type) + " cannot be referred to, as it does not derive from Object");
}

uintptr_t detail::CallbackIdentity::NextSerial() {
    static uintptr_t serial = 0;
    return ++serial;
}

Object::~Object() {
    // A single reference is the creator's own, and `Delete` restores that count before destroying.
    if (m_references > 1 && std::uncaught_exceptions() == 0) {
        Fatal("An Object that was not made by New() ended while a Ref, task or routine still held it");
    }
    if (!m_life) return;
    m_life->object = nullptr;
    if (--m_life->users == 0) delete m_life;
}

void Object::Delete() const {
    if (m_life) m_life->object = nullptr;
    m_references = 1;  // a destructor may take passing references
    delete this;
}

detail::Life* Object::MakeLife() const {
    static uint64_t lastId = 0;
    // Starts with one user, the object itself.
    m_life = new detail::Life{const_cast<Object*>(this), ++lastId, 1};
    return m_life;
}

}  // namespace engine
