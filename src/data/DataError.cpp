/*
 * Builds the one-line message for a bad table cell and keeps the site itself for callers that want
 * its parts.
 */
#include "data/DataError.h"

#include <fmt/format.h>

namespace gs {
namespace {

std::string Describe(const DataErrorSite& site, const std::string& problem) {
    return fmt::format("{}, record {} (line {}), column {} ({}): \"{}\" {}", site.file, site.record,
                       site.line, site.column, site.field, site.cell, problem);
}

}  // namespace

// The base class is initialised first, so Describe reads `site` before it is moved into `site_`.
DataError::DataError(DataErrorSite site, const std::string& problem)
    : std::runtime_error(Describe(site, problem)), site_(std::move(site)) {}

}  // namespace gs
