#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kMinSidePixels = 160;
constexpr int kMaxSidePixels = 8192;

/// The program lies in build/<preset>/bin and the packed content in build/content.
std::string defaultAssetFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path().parent_path() / "content" / "app";
}

std::string defaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return fs::path(dataHome) / "sorvane";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "sorvane";
}

std::optional<engine::Size> parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    if (!(stream >> width >> separator >> height) || separator != 'x' || !stream.eof() ||
        std::min(width, height) < kMinSidePixels || std::max(width, height) > kMaxSidePixels) {
        return std::nullopt;
    }
    return engine::Size(width, height);
}

std::string absolute(const std::string& folder) {
    std::error_code ignored;
    return base::withTrailingSlash(fs::absolute(folder, ignored).lexically_normal());
}

}  // namespace

ExitCode refuse(const std::string& reason) {
    std::cerr << "sorvane: " << reason << '\n';
    return {EXIT_FAILURE};
}

std::variant<Options, ExitCode> parseOptions(int argumentCount, const char* const* arguments) {
    Options options{{defaultAssetFolder()}, defaultDataFolder()};
    std::string size;
    CLI::App program("Sorvane, a rhythm game in a garden at night.", "sorvane");
    program
        .add_option("--assets", options.assetFolders, "Shipped resources; may repeat, the first holding a file wins")
        ->option_text("DIR")
        ->allow_extra_args(false);
    program.add_option("--data", options.dataFolder, "Settings and downloads (default: " + options.dataFolder + ")")
        ->option_text("DIR");
    program.add_option("--size", size, "Window size in pixels, such as 1704x960")->option_text("WxH");
    program.add_option("--server", options.serverAddress, "The address that sorvane-server has printed")
        ->option_text("URL");
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << program.help();
        return ExitCode{EXIT_SUCCESS};
    } catch (const CLI::ParseError& error) {
        return refuse(std::string(error.what()) + " (see --help)");
    }

    const std::string& server = options.serverAddress;
    if (program.count("--server") > 0 && !server.starts_with("http://") && !server.starts_with("https://")) {
        return refuse("--server takes an address that begins with http:// or https://");
    }
    options.frameSize = parseSize(size);
    if (program.count("--size") > 0 && !options.frameSize) {
        return refuse("--size takes WIDTHxHEIGHT, each from " + std::to_string(kMinSidePixels) + " to " +
                      std::to_string(kMaxSidePixels) + ", not \"" + size + "\"");
    }
    for (std::string& folder : options.assetFolders) {
        if (!base::isFolder(folder)) {
            return refuse("the assets folder " + folder + " does not exist");
        }
        folder = absolute(folder);
    }
    options.dataFolder = absolute(options.dataFolder);
    return options;
}

}  // namespace desktop
