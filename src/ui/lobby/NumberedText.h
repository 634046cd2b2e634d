#pragma once
// Texts of numbered ids: the loading tips, the intro pages, the tower names on the map.
#include <string>
#include <string_view>

namespace gs {

// The text of the id `prefix` followed by `number` ("towername", 2 reads "towername2").
std::string NumberedText(std::string_view prefix, int number);

}  // namespace gs
