/*
 * Appends the number in plain decimal, without padding, and looks the joined id up.
 */
#include "ui/lobby/NumberedText.h"

#include "data/CDataBase.h"

namespace gs {

std::string NumberedText(std::string_view prefix, int number) {
    return CDataBase::GetText(std::string(prefix) + std::to_string(number));
}

}  // namespace gs
