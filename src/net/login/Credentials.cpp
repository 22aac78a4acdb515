/*
 * Strips the device id down to a login code, and keeps the account token as a JSON file with one
 * field, which is read through FileUtils but written and removed through FileSaves.
 */
#include "net/login/Credentials.h"

#include "base/Json.h"
#include "core/app/Startup.h"
#include "core/util/StrTool.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"

std::string thisDeviceCode() {
    return StrTool::replaceAll(sDeviceID, "-", "");
}

bool TokenFile::exists() const {
    return engine::FileSaves::getInstance().exists(_path);
}

std::optional<std::string> TokenFile::read() const {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(_path));
    std::string token = document.root()["token"].asString();
    return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void TokenFile::write(const std::string& token) const {
    // Escaping keeps the file readable: a bare quote inside the token would end the JSON string
    // early.
    const std::string text = R"({ "token" : ")" + base::escapeJson(token) + R"(" })";
    engine::FileSaves::getInstance().write(_path, text, base::FileAccess::OwnerOnly);
}

void TokenFile::remove() const {
    engine::FileSaves::getInstance().remove(_path);
}
