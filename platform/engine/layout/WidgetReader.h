#pragma once

#include "base/Json.h"
#include "engine/widgets/Widget.h"

namespace engine {

class LayoutFile;

/// The widget that one node of a layout describes, without its children. Throws a base::JsonError for a broken node.
Ref<Widget> readWidget(base::Json node, Size parentSize, const LayoutFile& file);

}  // namespace engine
