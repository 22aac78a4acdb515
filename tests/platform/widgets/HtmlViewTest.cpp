/*
 * Checks that HTML is reduced to paragraphs made of runs, and that a view lays such text out
 * inside its own box. The parser is tested without a screen: its result is flattened into one
 * string, so that structure and text are compared together. The view is judged by the pixels it
 * draws and by its scroll range.
 */
#include "engine/widgets/HtmlView.h"
#include "engine/widgets/html/HtmlText.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

/// Paragraphs joined by "|", with "#" before a heading, "-" before a list item and "*" around emphasis.
std::string outline(std::string_view html) {
    std::string text;
    for (const HtmlParagraph& paragraph : parseHtml(html)) {
        text += text.empty() ? "" : "|";
        // The kind serves as the index, so the marks must stand in the order of its values: 0
        // plain, 1 heading, 2 list item.
        text += std::array{"", "#", "-"}[static_cast<std::size_t>(paragraph.kind)];
        for (const HtmlRun& run : paragraph.runs) {
            text += run.isEmphasised ? "*" + run.text + "*" : run.text;
        }
    }
    return text;
}

TEST(HtmlTextTest, KeepsTheReadableTextOfAnyInput) {
    // Entities that yield no character stay as written, 0xD800 being a surrogate, while a tag or
    // script that never closes is dropped up to the end of the input.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<H1>News</H1>\n<p> One\n  <b>two <i>three</i></b>.<br/> Four</p>", "#News|One *two three*.\nFour"},
        {"<ul><li>a<li>b</ul>c", "-a|-b|c"},
        {"&lt;b&gt; &amp; &#33457;&#x56ED; &bogus; &#xD800; &#; R&D", "<b> & 花园 &bogus; &#xD800; &#; R&D"},
        {"a<script>if (1<2) x('<p>')</SCRIPT>b<style>p{}</style><!-- <p>no -->c", "abc"},
        {"<img src='file:///etc/passwd' alt=\"a>b\">1 < 2</b></b><b>x", "1 < 2*x*"},
        {"cut<p class=\"", "cut"},
        {"cut<script>for ever", "cut"},
        {"", ""},
    };
    for (const auto& [html, expected] : cases) {
        EXPECT_EQ(outline(html), expected) << html;
    }
}

using HtmlViewTest = support::EngineTest;

TEST_F(HtmlViewTest, WrapsToItsWidthAndScrollsUntilAShorterTextIsLoaded) {
    const HtmlStyle style{.fontPath = "commom/FNT/ARIALN.TTF", .textColor = kWhite, .accentColor = kRed};
    HtmlView* view = add(HtmlView::create({400, 200}, style), {100, 100});
    // Neither the Chinese sentence nor the 60 letters contain a space, so wrapping has to break
    // inside them.
    view->loadHtml(
        "<h1>Lantern night</h1><p>The garden opens <b>early</b> this week, and every song gives double.</p>"
        "<ul><li>花园在本周提前开放每一首歌曲都给予双倍的奖励请不要错过</li><li>" +
        std::string(60, 'w') + "</li></ul>");
    // With clipping on, a line that is too wide would go unnoticed; now it would leave white
    // pixels right of x 500.
    view->setClippingEnabled(false);
    draw();

    EXPECT_GT(countPixels({100, 100, 400, 200}, kRed), 200);
    EXPECT_GT(countPixels({100, 100, 400, 200}, kWhite), 500);
    EXPECT_EQ(countPixels({500, 0, 300, 400}, kWhite), 0);
    drag({300, 120}, {300, 280});
    EXPECT_GT(view->getScrollOffset(), 0);

    view->loadHtml("<p>Closed</p><p>today</p>");
    EXPECT_EQ(view->getPlainText(), "Closed\ntoday");
    EXPECT_EQ(view->getMaxScrollOffset(), 0);
}

}  // namespace
}  // namespace engine
