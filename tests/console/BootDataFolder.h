#pragma once
// A fresh data folder (loopback network settings) the whole game boots on in a test; taken down,
// with the folder's lock and store released, when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"

namespace gs {

class BootDataFolder {
public:
    BootDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gs_boot_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
        dir_ = pattern;
        std::filesystem::copy_file(std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml",
                                   dir_ / "settings.toml");
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        ContentPaths::SetDataDir(dir_.string());
    }
    ~BootDataFolder() {
        PlayerPrefs::Open((dir_ / "unused.xml").string());
        DataFolderLock::Release();
        std::filesystem::remove_all(dir_);
    }
    BootDataFolder(const BootDataFolder&) = delete;
    BootDataFolder& operator=(const BootDataFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace gs
