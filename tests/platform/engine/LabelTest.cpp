/*
 * Checks how text is broken into lines, measured and drawn. The first test gives the line breaker
 * a made-up advance for each character, so it needs neither font nor window. The others use the
 * shared engine fixture: they create labels, change their properties and read back sizes, or draw
 * a frame and count pixels of one exact colour inside a box. Colours are therefore kept pure,
 * because a smoothed edge pixel does not count.
 */
#include "base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kFont = "commom/FNT/ARIALN.TTF";

using LabelTest = support::EngineTest;

TEST(TextLayout, BreaksLines) {
    const struct {
        const char* text;
        bool anywhere;
        std::vector<std::string> lines;
    } cases[] = {
        {"", false, {}},
        {"one two three", false, {"one", "two", "three"}},
        {"ab cde   fg", false, {"ab cde", "fg"}},
        {"one two three", true, {"one tw", "o thre", "e"}},
        {"unbreakable", false, {"unbrea", "kable"}},
        {"a\r\n\nb", false, {"a", "", "b"}},
        {"so 每日签到奖励", false, {"so 每日签", "到奖励"}},
        {"一二三四五六。", false, {"一二三四五", "六。"}},
    };
    // Each character is 10 wide and the limit is 60, so a line holds six. "ab cde" is exactly 60
    // and stays whole, while "one two" would be 70 and breaks at the space.
    for (const auto& [text, anywhere, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : layOutText(
                                        base::decodeUtf8(text), [](char32_t) { return 10; }, 60, anywhere)
                                        .lines) {
            lines.push_back(base::encodeUtf8(line.characters));
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(LabelTest, MeasuresWithoutAWindow) {
    const auto label = Label::create("每日签到", kFont, 20);
    EXPECT_EQ(label->getContentSize().width, 80);
    label->setMaxLineWidth(50);
    label->setLineHeight(30);
    // Characters are 20 wide, so a limit of 50 holds two of them: 40 wide, and two lines of 30
    // make 60.
    EXPECT_EQ(label->getContentSize(), Size(40, 60));
    label->setDimensions({200, 0});
    // The fixed width of 200 now decides the wrapping, so all fits on one line. The height of zero
    // follows the text.
    EXPECT_EQ(label->getContentSize(), Size(200, 30));
    // 0xFF never occurs in UTF-8, and the last two bytes begin a three-byte character that is cut
    // short.
    label->setString("a\xFF\xE6\xAF");
    EXPECT_GT(label->getTextSize().width, 0);
}

TEST_F(LabelTest, DrawsOutlinedLatinAndChineseFromOneSharedPage) {
    std::vector<Label*> labels;
    for (const char* text : {"Daily sign-in", "每日签到", "bad \xFF\xC3"}) {
        Label* label = add(Label::create(text, kFont, 40 + 4 * static_cast<float>(labels.size())),
                           {300, 500 - 100 * labels.size()});
        label->setTextColor(kWhite);
        label->setOutline(kRed, 3);
        labels.push_back(label);
    }
    draw();
    // Three labels of different sizes, all outlined, must still go out together.
    EXPECT_EQ(director().getRenderer().getStatistics().drawCalls, 1);
    for (const Label* label : labels) {
        const Rect box = label->getBoundingBox();
        EXPECT_GT(countPixels(box, kWhite), 300) << label->getString();
        EXPECT_GT(countPixels(box, kRed), 300) << label->getString();
        EXPECT_EQ(countPixels({box.minX() - 20, box.maxY(), box.size.width + 40, 20}, kWhite), 0) << label->getString();
    }

    add(ColorLayer::create(Color::fromHex(0xFFF8EC), {500, 640}), {600, 0});
    Label* body =
        add(Label::create("The fireflies wake at dusk. Tap each blossom as it opens, 在花开时轻点。", kFont, 18),
            {850, 500});
    body->setTextColor(Color::fromHex(0x324650));
    body->setMaxLineWidth(300);
    const auto emphasised = refCast<Label>(body->clone());
    emphasised->setBold(true);
    emphasised->setItalic(true);
    add(emphasised, {850, 400});
    support::saveScreenshot("engine_text");
}

TEST_F(LabelTest, AlignsABitmapFontInItsBox) {
    ASSERT_TRUE(Image(16, 16, kWhite).savePng(resources.write("fonts/block.png", "")));
    resources.write("fonts/block.fnt",
                    "common lineHeight=20 base=16\npage id=0 file=\"block.png\"\n"
                    "char id=49 x=2 y=2 width=8 height=10 xoffset=1 yoffset=4 xadvance=10\n");
    Label* label = add(Label::createWithBitmapFont("1?1", "fonts/block.fnt"), {50, 50});
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    label->setDimensions({100, 100});
    draw();
    // The line's top is at 100 and yoffset is 4, so the glyphs span 86 to 96. Two glyphs of 8 x 10
    // give 160 pixels; the unknown "?" takes no room.
    EXPECT_EQ(countPixels({1, 86, 18, 10}, kWhite), 160);

    label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Center);
    draw();
    // The text is 20 wide and 20 high: right-aligned it starts at 80, plus xoffset 1, and centred
    // it spans 40 to 60.
    EXPECT_EQ(countPixels({81, 46, 18, 10}, kWhite), 160);
}

}  // namespace
}  // namespace engine
