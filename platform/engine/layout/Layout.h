#pragma once

#include <string>

#include "engine/widgets/Lookup.h"

namespace engine {

/// A fresh copy of a layout file's root, after its atlases were loaded; docs/content.md has the format. Never null:
/// what is missing or broken is reported with its file and node and left out, down to a blank widget.
Ref<Widget> loadLayout(const std::string& path);

}  // namespace engine
