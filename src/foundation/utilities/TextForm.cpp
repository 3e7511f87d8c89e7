/*
 * Turns runtime type information into readable type names, full or short.
 */
#include "foundation/utilities/TextForm.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Text.h"

namespace Tarvo {

std::string QualifiedTypeName(const std::type_info& type) {
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     &std::free);
    return engine::Text::Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // Template arguments go first, since their names may hold full stops too: "A.B<C.D>" must give
    // "B".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Tarvo
