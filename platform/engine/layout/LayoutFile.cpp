/*
 * Parses a layout file and turns its nodes into a widget tree. The parent's area is passed down so
 * that children can resolve their percentages, and readWidget makes each widget before build adds
 * its children. A JsonError from one node is caught at that node, so it costs that node and its
 * descendants but not its siblings.
 */
#include "engine/layout/LayoutFile.h"

#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/WidgetReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

/// What the percentages of a widget's children refer to.
Size areaForChildren(const Widget& widget) {
    const auto* scrollView = dynamic_cast<const ScrollView*>(&widget);
    return scrollView ? scrollView->getInnerContainerSize() : widget.getContentSize();
}

}  // namespace

// The document is read through the member _path, not the moved-from parameter, which relies on
// _path being declared before _document.
LayoutFile::LayoutFile(std::string path) : _path(std::move(path)), _document(FileUtils::getInstance().readText(_path)) {
    if (!isValid()) {
        const std::string problem = _document.isValid() ? "not an object" : _document.error();
        base::reportMissing("layout", FileUtils::getInstance().fileExists(_path) ? _path + ": " + problem : _path);
    }
}

float LayoutFile::getFramesPerSecond(float fallback) const {
    const float rate = root()["fps"].asFloat();
    return rate >= 1 ? rate : fallback;
}

std::string LayoutFile::resolve(const std::string& name) const {
    // For "logo/logo.csb" and "a.png" this gives "logo/a.png". Without a slash rfind returns npos,
    // npos + 1 wraps to 0 and the prefix is empty.
    const std::string beside = _path.substr(0, _path.rfind('/') + 1) + name;
    return !name.empty() && FileUtils::getInstance().fileExists(beside) ? beside : name;
}

void LayoutFile::loadAtlases() const {
    for (const base::Json atlas : root()["atlases"]) {
        SpriteFrameCache::getInstance().addAtlas(resolve(atlas.asString()));
    }
}

Ref<Widget> LayoutFile::build(base::Json node, Size parentSize) const {
    return build(node, parentSize, "", 0);
}

Ref<Widget> LayoutFile::build(base::Json node, Size parentSize, const std::string& parentPath, int depth) const {
    const std::string nodePath = parentPath + "/" + node["name"].asString("(unnamed)");
    Ref<Widget> widget;
    try {
        // The top node has depth 0, so a node at depth 64 is still built; the limit bounds the
        // recursion.
        if (depth > kDeepestNesting) {
            throw base::JsonError("nested too deeply");
        }
        widget = readWidget(node, parentSize, *this);
    } catch (const base::JsonError& error) {
        base::reportMissing("layout", _path + ": node " + nodePath + ": " + error.what());
        return nullptr;
    }
    const Size area = areaForChildren(*widget);
    for (const base::Json child : node["children"]) {
        widget->addChild(build(child, area, nodePath, depth + 1));
    }
    return widget;
}

}  // namespace engine
