#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/ScrollView.h"

namespace engine {

struct HtmlStyle {
    std::string fontPath;
    float fontSize = 22;
    Color textColor = kBlack;
    /// Of headings and emphasised words.
    Color accentColor = kBlack;
};

/// Shows simple HTML (headings, paragraphs, list items, breaks, emphasis), wrapped to its width and scrolling when it
/// is too long. It runs no script and opens no file or address.
class HtmlView : public ScrollView {
public:
    static Ref<HtmlView> create(Size size, HtmlStyle style);

    /// Replaces what is shown, and goes back to the top.
    void loadHtml(std::string_view html);
    /// The text without its markup, a line for each paragraph.
    const std::string& getPlainText() const { return _plainText; }

protected:
    Ref<Node> cloneSelf() const override;

private:
    HtmlStyle _style;
    std::string _plainText;
};

}  // namespace engine
