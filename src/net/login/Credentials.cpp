#include "net/login/Credentials.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/app/Startup.h"
#include "core/util/StrTool.h"
#include "engine/files/FileUtils.h"

std::string thisDeviceCode() {
    return StrTool::replaceAll(sDeviceID, "-", "");
}

bool TokenFile::exists() const {
    return base::isFile(_path);
}

std::optional<std::string> TokenFile::read() const {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(_path));
    std::string token = document.root()["token"].asString();
    return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void TokenFile::write(const std::string& token) const {
    const std::string text = R"({ "token" : ")" + base::escapeJson(token) + R"(" })";
    if (!base::writeFileSafely(_path, text, base::FileAccess::OwnerOnly)) {
        base::log("cannot write %s", _path.c_str());
    }
}

void TokenFile::remove() const {
    engine::FileUtils::removeFile(_path);
}
