#pragma once

#include "ui/boxes/RLayerPopPrivateMB.h"

namespace engine {
class PageView;
}

/// The parts of an award in a row, and OK.
class RLayerPopAwardMB : public RLayerPopPrivateMB {
public:
    bool init();

    using RLayerPopPrivateMB::show;
    void show(const model::Award& award) override;

private:
    /// A null frame keeps the template's picture.
    void addPage(const char* frame, int count);
    void showAwardXX();

    engine::PageView* _pages = nullptr;
    engine::Ref<engine::Widget> _pageTemplate;
};
