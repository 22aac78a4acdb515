#pragma once

#include <string>

class RGame;

/// The files of the chart that the play state names.
struct SongFiles {
    explicit SongFiles(const RGame& game);

    std::string songFolder;
    std::string chartFolder;
    /// As the resource server knows it.
    std::string songName;
    /// These two are empty for a tag that leads out of its folder.
    std::string songPath;
    std::string chartPath;
};
