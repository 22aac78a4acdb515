#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

class Font;
struct TextLayout;

/// Text in a TrueType or a bitmap font. Its content size is that of the text, unless dimensions are set. Characters
/// that a TrueType font lacks come from the fallback font; bytes that are not UTF-8 show as a replacement mark.
class Label : public Node {
public:
    /// An empty font path stands for the fallback font.
    static Ref<Label> create(std::string text, std::string fontPath, float fontSize);
    static Ref<Label> createWithBitmapFont(std::string text, std::string fontPath);
    Label();

    const std::string& getString() const { return _text; }
    void setString(std::string text);

    const std::string& getFontPath() const { return _fontPath; }
    void setFont(std::string trueTypePath);
    void setBitmapFont(std::string path);
    /// In points; a bitmap font has its own size.
    float getFontSize() const { return _fontSize; }
    void setFontSize(float size);
    /// The node's colour tints this and the outline alike.
    Color getTextColor() const { return _textColor; }
    void setTextColor(Color color) { _textColor = color; }
    /// TrueType only; a width of 0 takes it away. The outline does not change the content size.
    void setOutline(Color color, float width);
    /// Emphasis, made from the plain TrueType font.
    void setBold(bool bold);
    void setItalic(bool italic) { _italic = italic; }

    /// Lines wrap at this width: at spaces, around Chinese characters, and within a word too long for a line. The
    /// content is only as wide as the longest line. 0 is no limit.
    void setMaxLineWidth(float width);
    /// The box that the text is wrapped and aligned in, and the content size. A side of 0 follows the text.
    Size getDimensions() const { return _dimensions; }
    void setDimensions(Size size);
    /// Fills each line, also when that cuts a word.
    void setBreaksAnywhere(bool anywhere);
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);
    HorizontalAlignment getHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment getVerticalAlignment() const { return _vertical; }
    /// 0 is the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;

    int getLineCount() const;
    /// The room that the wrapped text needs, which may exceed the dimensions.
    Size getTextSize() const;
    Size getContentSize() const override;
    /// The same as `setDimensions`.
    void setContentSize(Size size) override { setDimensions(size); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    template <class T>
    void change(T& property, T value);
    const TextLayout& layout() const;
    void drawLines(Renderer& renderer, const Affine& toWorld, bool asOutline) const;

    std::string _text;
    std::string _fontPath;
    float _fontSize = 20;
    float _outlineWidth = 0;
    float _maxLineWidth = 0;
    float _lineHeight = 0;
    Size _dimensions;
    Color _textColor;
    Color _outlineColor = kBlack;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    bool _usesBitmapFont = false;
    bool _bold = false;
    bool _italic = false;
    bool _breaksAnywhere = false;
    /// Both are made on demand, and again after a change.
    mutable Ref<Font> _font;
    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace engine
