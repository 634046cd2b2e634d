#pragma once
// A unique address per C++ type, for cheap exact-type checks without RTTI names.
#include <type_traits>

namespace gs {

using TypeKeyValue = const void*;

template <class T>
TypeKeyValue TypeKey() {
    static const char key = 0;
    if constexpr (std::is_same_v<T, std::remove_cvref_t<T>>) {
        return &key;
    } else {
        return TypeKey<std::remove_cvref_t<T>>();
    }
}

}  // namespace gs
