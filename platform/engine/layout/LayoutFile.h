#pragma once

#include <string>

#include "base/Json.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Widget;

/// A parsed layout or animation file, from which widgets are built.
class LayoutFile {
public:
    /// A file that cannot be read or parsed is reported, and then has no members.
    explicit LayoutFile(std::string path);

    const std::string& getPath() const { return _path; }
    bool isValid() const { return root().isObject(); }
    base::Json root() const { return _document.root(); }
    /// The file's "fps" where it is usable.
    float getFramesPerSecond(float fallback) const;

    /// A file that this one names: the one beside it when there is one, else the name as it is.
    std::string resolve(const std::string& name) const;
    void loadAtlases() const;
    /// The widget that a node of this file describes, with its descendants. A node that is broken is reported and
    /// left out; null when it is the top one.
    Ref<Widget> build(base::Json node, Size parentSize) const;

private:
    Ref<Widget> build(base::Json node, Size parentSize, const std::string& parentPath, int depth) const;

    std::string _path;
    base::JsonDocument _document;
};

}  // namespace engine
