#pragma once
// The names of the keys the UI hears ("back", "enter", ...), as tools and settings write them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/UIPointerHandler.h"

namespace gs {

std::optional<UiKey> UiKeyNamed(std::string_view name);
// Every name, separated by spaces (for usage messages).
std::string UiKeyNameList();

}  // namespace gs
