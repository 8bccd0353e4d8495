/*
 * Turns a mangled type name into a dotted one, keeping the raw name when demangling fails.
 */
#include "core/TypeName.h"

#include "core/Helper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Norvik {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, so `free` must release it.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && raw) ? raw.get() : type.name();
    return Helper::ReplaceAll(name, "::", ".");
}

} // namespace Norvik
