#pragma once
// The full name of a type as the game writes it: namespace and class joined by dots ("Norvik.GameTimer").
#include <string>
#include <typeinfo>

namespace Norvik {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeFullName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

// The class name alone ("GameTimer").
template <class T>
std::string TypeShortName() {
    const std::string& full = TypeFullName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Norvik
