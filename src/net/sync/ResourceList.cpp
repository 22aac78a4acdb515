/*
 * Turns the server's Json text into the list of resource files and song sums. Each normal file's
 * folder and name are joined into a full path under the document directory, and an entry whose
 * path is refused is logged and skipped. Broken text or a missing required member yields no list
 * at all, so the caller never gets half of one.
 */
#include "net/sync/ResourceList.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace {

/// A member that is not there is an empty list.
base::Json listOf(base::Json root, std::string_view name) {
    return root.has(name) ? root.requireArray(name) : base::Json();
}

std::optional<ResourceFile> readNormalFile(base::Json entry, const std::string& documentDir) {
    const std::string name = entry.requireString("fileName");
    const std::string md5 = entry.requireString("md5");
    const std::string folderName = entry["fileSavePath"].asString();
    // An empty folder name means the document directory itself. The name is joined in a second
    // step, so a folder and a name are each checked for leaving their parent.
    const auto folder = folderName.empty() ? documentDir : base::joinInside(documentDir, folderName);
    const auto path = folder && !name.empty() ? base::joinInside(*folder, name) : std::nullopt;
    if (!path) {
        base::log("refused the listed file %s in %s", name.c_str(), folderName.c_str());
        return std::nullopt;
    }
    // A negative size would make the total and the progress run backwards, so it counts as 0.
    return ResourceFile{name, md5, *path, std::max(0.0F, entry["size"].asFloat())};
}

}  // namespace

std::optional<ResourceList> ResourceList::parse(std::string_view json, const std::string& documentDir) {
    const base::JsonDocument document(json);
    if (!document.root().isObject()) {
        return std::nullopt;
    }
    ResourceList list;
    try {
        for (const base::Json entry : listOf(document.root(), "normal_files")) {
            if (const std::optional<ResourceFile> file = readNormalFile(entry, documentDir)) {
                list.normalFiles.emplace(file->name, *file);
            }
        }
        for (const base::Json entry : listOf(document.root(), "music_files")) {
            list.musicSums.emplace(entry.requireString("fileName"), entry.requireString("md5"));
        }
    } catch (const base::JsonError& error) {
        base::log("cannot read the file list: %s", error.what());
        return std::nullopt;
    }
    return list;
}
