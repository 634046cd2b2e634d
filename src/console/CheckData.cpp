// `gildedspires check-data`: load everything the game reads and report the problems found.
#include <exception>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/Console.h"
#include "console/ContentCheck.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs {

int CheckData(std::ostream& err) {
    try {
        // As the game starts: the data folder's settings and progress count too.
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                       ContentPaths::DataDir() + "/settings.toml");
        PlayerPrefs::Open(ContentPaths::DataDir() + "/prefs.xml");
        RegisterGameComponents();
        // Loading checks every template's components, fields and referenced templates.
        size_t templates = 0;
        for (const char* folder : {"Prefabs", "Eft", "ui"})
            templates += Resources::LoadAll(folder).size();
        std::vector<std::string> problems = FindContentProblems();
        for (std::string& problem : FindSaveProblems()) problems.push_back(std::move(problem));
        for (const std::string& problem : problems) err << "check-data: " << problem << '\n';
        if (!problems.empty()) return 1;
        err << "check-data: settings, " << CDataBase::tower().size() << " towers, "
            << CDataBase::text().size() << " texts and " << templates
            << " templates and layouts loaded\n";
    } catch (const std::exception& e) {
        err << "check-data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace gs
