/*
 * Parses one file, loads its atlases before a node can look up a picture, and builds the tree
 * against the design size.
 */
#include "engine/layout/Layout.h"

#include "engine/Director.h"
#include "engine/layout/LayoutFile.h"

namespace engine {

Ref<Widget> loadLayout(const std::string& path) {
    const LayoutFile file(path);
    file.loadAtlases();
    const Size screen = Director::getInstance().getDesignSize();
    const Ref<Widget> root = file.isValid() ? file.build(file.root()["root"], screen) : nullptr;
    return root ? root : Widget::create();
}

}  // namespace engine
