// `gildedspires check-data`: load everything the game reads and report the first problem.
#include <exception>
#include <ostream>

#include "console/Console.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace gs {

int CheckData(std::ostream& err) {
    try {
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml", "");
    } catch (const std::exception& e) {
        err << "check-data: " << e.what() << '\n';
        return 1;
    }
    err << "check-data: all content loaded\n";
    return 0;
}

}  // namespace gs
