#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// The popup in which a mail or an announcement is read. It stays in its scene, hidden between two readings.
class MailReader : public LayoutPanel {
public:
    static engine::Ref<MailReader> create();
    bool init();

    /// Without `receive` there is no receive button.
    void show(const std::string& title, const std::string& content, std::function<void()> receive);
    void hide();
};
