#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The unqualified, demangled name of a type ("SceneManager"), for logs and object names.
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
