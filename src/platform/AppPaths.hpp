// Where the game keeps the player's files (the data folder) and where it finds the designers' content.
#pragma once

#include <filesystem>

namespace dunmere::platform {

class AppPaths {
public:
    // The defaults below; nothing is created until EnsureDataDir().
    AppPaths();
    AppPaths(std::filesystem::path dataDir, std::filesystem::path contentDir);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& ContentDir() const { return contentDir_; }
    void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }  // e.g. --data-dir
    void SetContentDir(std::filesystem::path dir) { contentDir_ = std::move(dir); }
    // A file in the data folder.
    std::filesystem::path DataFile(const std::filesystem::path& name) const { return dataDir_ / name; }
    // A file in the content folder.
    std::filesystem::path ContentFile(const std::filesystem::path& name) const { return contentDir_ / name; }
    // Creates the data folder when missing; false (logged) when that fails.
    bool EnsureDataDir() const;

    // $XDG_DATA_HOME/dunmere when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/dunmere,
    // else ./dunmere-data.
    static std::filesystem::path DefaultDataDir();
    // The content folder of the build tree (DUNMERE_CONTENT_DIR at compile time).
    static std::filesystem::path DefaultContentDir();

private:
    std::filesystem::path dataDir_;
    std::filesystem::path contentDir_;
};

}  // namespace dunmere::platform
