#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

inline constexpr float kDefaultFontSize = 24;

/// Text that is as large as it needs to be until it is given a size. It then wraps at that width and shrinks until it
/// fits that height; a height of 0 grows with the text. It starts white and centred both ways.
class Text : public Widget {
public:
    static Ref<Text> create(std::string text, std::string fontPath, float fontSize);
    Text();

    const std::string& getString() const { return _label.getString(); }
    void setString(std::string text);

    const std::string& getFontPath() const { return _label.getFontPath(); }
    virtual void setFont(std::string path);
    /// Before any shrinking.
    float getFontSize() const { return _label.getFontSize(); }
    void setFontSize(float size);
    Color getTextColor() const { return _label.getTextColor(); }
    void setTextColor(Color color) { _label.setTextColor(color); }
    /// A width of 0 takes it away.
    void setOutline(Color color, float width) { _label.setOutline(color, width); }
    /// 0 is the font's own.
    void setLineHeight(float height);
    HorizontalAlignment getHorizontalAlignment() const { return _label.getHorizontalAlignment(); }
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    /// Switched off, a text that is too long runs over the edge.
    void setShrinksToFit(bool shrinks);

    /// The room that the text takes as it is shown, wrapped and shrunk.
    Size getTextSize() const;
    /// 1 for a text that did not have to shrink.
    float getShrinkFactor() const;
    Size getContentSize() const override;
    /// {0, 0} makes the widget follow its text again.
    void setContentSize(Size size) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

    /// For changes that may alter how the text fits.
    Label& changeLabel();

private:
    void fit() const;
    bool fitsAt(float factor) const;

    mutable Label _label;
    Size _box;
    bool _shrinksToFit = true;
    mutable bool _isFitted = false;
};

/// Text in a bitmap font, which has its own size and no outline.
class BitmapText : public Text {
public:
    static Ref<BitmapText> create(std::string text, std::string fontPath);

    /// A ".fnt" file.
    void setFont(std::string path) override;

protected:
    Ref<Node> cloneSelf() const override;
};

}  // namespace engine
