#pragma once

#include "ui/boxes/RLayerPopPrivateMB.h"

/// A line that rises and fades, and takes no touches. Each showing floats a copy, so several can be up at once, and
/// each calls its own callback, with 0, as it begins to fade.
class RLayerPopHintMB : public RLayerPopPrivateMB {
public:
    bool init();

    using RLayerPopPrivateMB::show;
    void show(const std::string& text, StatusCallback callback, Alignment alignment) override;
    void setStringContent(const std::string& text, Alignment alignment) override;
};
