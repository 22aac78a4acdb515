#include "desktop/DataFolder.h"

#include <random>

#include "base/Files.h"
#include "base/Json.h"
#include "core/util/StrTool.h"

namespace desktop {
namespace {

std::string randomId() {
    constexpr int kWords = 4;
    std::random_device entropy;
    std::string id;
    for (int word = 0; word < kWords; ++word) {
        id += StrTool::sprintf("%08x", entropy());
    }
    return id;
}

}  // namespace

std::optional<std::string> keptDeviceId(const std::string& dataFolder) {
    const std::string path = dataFolder + "device-id";
    std::string id = base::readFile(path).value_or("");
    StrTool::trim(id);
    // The game takes a plus sign for the end of the id.
    if (!id.empty() && id.find('+') == std::string::npos) {
        return id;
    }
    id = randomId();
    return base::writeFileSafely(path, id + "\n", base::FileAccess::OwnerOnly) ? std::optional(id) : std::nullopt;
}

std::optional<std::string> makeServerAssets(const std::string& dataFolder, std::string serverAddress) {
    StrTool::trimRight(serverAddress, "/");
    const std::string locations = StrTool::replaceAll(
        R"({"logical": "$BASE/game", "account": "$BASE/account", "file": "$BASE/files", "file_version": "1"})", "$BASE",
        base::escapeJson(serverAddress));
    const std::string folder = dataFolder + "server-assets/";
    const bool written =
        base::makeFolders(folder + "Config") && base::writeFileSafely(folder + "Config/HttpLocation.json", locations);
    return written ? std::optional(folder) : std::nullopt;
}

}  // namespace desktop
