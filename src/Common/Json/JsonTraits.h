#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Json {

// The shapes the converter tells apart: a nullable value, a list and a map.
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
inline constexpr bool IsMap = false;
template <class K, class V>
inline constexpr bool IsMap<OrderedMap<K, V>> = true;

template <class T>
inline constexpr bool IsNumber =
    (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_floating_point_v<T>;

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace Zavel::Common::Json
