/*
 * Turns the numbers of the cloud save panel into strings and sets them into the localized texts
 * "uicloudwait" and "uicloudsummary".
 */
#include "online/CloudSaveText.h"

#include <fmt/format.h>

#include "core/CCommon.h"
#include "data/CDataBase.h"

namespace gs::online {

std::string WaitText(int64_t seconds) {
    // 172800 seconds give 48 and "00"; 3725 seconds give 1 and "02".
    const int64_t hours = (seconds / 3600) % 60;
    const int64_t minutes = (seconds / 60) % 60;
    return CDataBase::GetText("uicloudwait",
                              {std::to_string(hours), fmt::format("{:02}", minutes)});
}

std::string SummaryText(const StoreSummary& summary) {
    // Gold text that does not parse as a Decimal is shown as 0.
    const Decimal gold = Decimal::TryParse(summary.goldTotal).value_or(Decimal(0));
    return CDataBase::GetText("uicloudsummary",
                              {std::to_string(summary.dollar), std::to_string(summary.gemTotal),
                               number_string_convert(gold), std::to_string(summary.metal)});
}

std::string number_string_convert(const Decimal& n) { return CCommon::NumberToString(n); }

}  // namespace gs::online
