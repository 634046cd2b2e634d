// `gildedspires check-data`: load everything the game reads and report the problems found.
#include <exception>
#include <ostream>

#include "console/Console.h"
#include "data/CDataBase.h"
#include "engine/resources/Resources.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs {

int CheckData(std::ostream& err) {
    try {
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml", "");
        CDataBase::Init();
        RegisterGameComponents();
        // Loading checks every template's components, fields and referenced templates.
        size_t templates = 0;
        for (const char* folder : {"Prefabs", "Eft", "ui"}) templates += Resources::LoadAll(folder).size();
        std::vector<std::string> problems = CDataBase::Validate();
        for (const std::string& problem : problems) err << "check-data: " << problem << '\n';
        if (!problems.empty()) return 1;
        err << "check-data: settings, " << CDataBase::tower().size() << " towers, "
            << CDataBase::text().size() << " texts and " << templates << " templates and layouts loaded\n";
    } catch (const std::exception& e) {
        err << "check-data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace gs
