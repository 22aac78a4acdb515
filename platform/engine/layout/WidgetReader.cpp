/*
 * Builds one widget from one JSON node. read picks a make method by the node's type, and that
 * method sets what is particular to the kind; placement, state and keys, which all kinds share,
 * follow in that order. The make methods lean on three templates: pictured for widgets that show
 * an image, withBackground for panels, and scrolling, which adds a direction to the latter. A
 * value of the wrong form throws a JsonError out of read, so no half-read widget is returned.
 * Children are left to LayoutFile::build.
 */
#include "engine/layout/WidgetReader.h"

#include "engine/layout/LayoutFile.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/NodeKeys.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using base::Json;

// One number counts for all sides: 12 gives 12, 12, 12, 12. Four numbers are passed to Insets in
// the order they are written.
Insets readBorders(Json value) {
    const auto side = [value](std::size_t index) { return (value.isArray() ? value.at(index) : value).asFloat(); };
    if (!value.isNumber() && value.size() != 4) {
        throw base::JsonError("a slice is a number or four of them");
    }
    return {side(0), side(1), side(2), side(3)};
}

// An absent name means linear. The result is empty only for "step", and Track::blendedAt takes an
// empty easing as holding the previous value until the key is reached.
std::optional<Easing> readEasing(Json value) {
    const std::string name = value.asString("linear");
    const std::optional<Easing> easing = easingNamed(name);
    if (!easing && name != "step") {
        throw base::JsonError("unknown easing \"" + name + "\"");
    }
    return easing;
}

// Appends the rows of one property to its track, each as [frame, value, easing] with the easing
// optional. Without rows the track stays empty, and NodeKeys::applyTo then leaves that property
// alone.
template <class T, class ReadValue>
void readTrack(Track<T>& track, Json rows, ReadValue readValue) {
    for (const Json row : rows) {
        const float frame = row.at(0).asFloat();
        // The test of the track guards back() on the first row. Equal frames pass: with keys at 0,
        // 10 and 10, frame 10 shows the last of them. Track::keyAfter relies on this order for its
        // binary search.
        if (row.size() < 2 || !row.at(0).isNumber() || (track && frame < track.keys.back().frame)) {
            throw base::JsonError("keys are rows of [frame, value] in rising order");
        }
        track.keys.push_back({frame, readValue(row.at(1)), readEasing(row.at(2))});
    }
}

class WidgetReader {
public:
    WidgetReader(Json node, Size parentSize, const LayoutFile& file)
        : _node(node), _parentSize(parentSize), _file(file) {}

    Ref<Widget> read() const {
        using Make = Ref<Widget> (WidgetReader::*)() const;
        if (!_node.isObject()) {
            throw base::JsonError("not an object");
        }
        // With no type given, a node that names an image becomes an image and any other a plain
        // widget. This has to be the first choice in the table, because readChoice takes the first
        // one for an absent value.
        const Make untyped = _node.has("image") ? &WidgetReader::makeImage : &WidgetReader::makePlain;
        const Make make = readChoice<Make>(_node["type"], {{"", untyped},
                                                           {"node", &WidgetReader::makePlain},
                                                           {"panel", &WidgetReader::makePanel},
                                                           {"image", &WidgetReader::makeImage},
                                                           {"button", &WidgetReader::makeButton},
                                                           {"text", &WidgetReader::makeText<Text>},
                                                           {"bitmapText", &WidgetReader::makeText<BitmapText>},
                                                           {"loadingBar", &WidgetReader::makeLoadingBar},
                                                           {"textField", &WidgetReader::makeTextField},
                                                           {"scrollView", &WidgetReader::makeScrollView},
                                                           {"listView", &WidgetReader::makeListView},
                                                           {"pageView", &WidgetReader::makePageView}});
        Ref<Widget> widget = (this->*make)();
        // Placement comes after the make method, so that a "size" in the node replaces the natural
        // size that withBackground sets.
        readPlacement(*widget);
        readState(*widget);
        if (_node.has("keys")) {
            // The keys are only stored here. They change the widget once a timeline for the same
            // file shows a frame.
            widget->setKeys(readKeys(_node["keys"]));
        }
        return widget;
    }

private:
    void readPlacement(Widget& widget) const {
        if (_node.has("size")) {
            widget.setContentSize(readSize(_node["size"], _parentSize));
        }
        const Vec2 anchor = _node.has("anchor") ? readPoint(_node["anchor"]) : widget.getAnchorPoint();
        widget.setAnchorPoint(anchor);
        // Without a position the anchor point is put at the same share of the parent: an anchor of
        // (0.5, 0.5) in a parent of 960 by 640 gives (480, 320), which centres the widget, and (0,
        // 0) puts it at the origin.
        widget.setPosition(_node.has("pos") ? readPoint(_node["pos"], _parentSize)
                                            : Vec2(anchor.x * _parentSize.width, anchor.y * _parentSize.height));
        const Vec2 scale = _node.has("scale") ? readScale(_node["scale"]) : Vec2(1, 1);
        widget.setScale(scale.x, scale.y);
        widget.setRotation(_node["rotation"].asFloat());
        widget.setLocalZOrder(_node["z"].asInt());
    }

    // Most values have a fixed default. Touch and clipping instead fall back to what the widget
    // already has, because that depends on its kind.
    void readState(Widget& widget) const {
        widget.setName(_node["name"].asString());
        widget.setTag(_node["tag"].asInt(kNoTag));
        widget.setVisible(_node["visible"].asBool(true));
        widget.setOpacity(_node["opacity"].asInt(kOpaque));
        widget.setTouchEnabled(_node["touch"].asBool(widget.isTouchEnabled()));
        widget.setSwallowTouches(_node["swallow"].asBool(true));
        widget.setEnabled(_node["enabled"].asBool(true));
        widget.setClippingEnabled(_node["clip"].asBool(widget.isClippingEnabled()));
    }

    std::shared_ptr<const NodeKeys> readKeys(Json tracks) const {
        const auto number = [](Json value) { return value.asFloat(); };
        auto keys = std::make_shared<NodeKeys>();
        // Must equal the path that the timeline was loaded with, since findKeyedWidgets compares
        // the two as plain strings.
        keys->filePath = _file.getPath();
        // Shares in position keys refer to the parent's size at the time of reading; the track
        // holds finished lengths.
        readTrack(keys->position, tracks["pos"], [this](Json value) { return readPoint(value, _parentSize); });
        readTrack(keys->scale, tracks["scale"], readScale);
        readTrack(keys->rotation, tracks["rotation"], number);
        readTrack(keys->opacity, tracks["opacity"], number);
        readTrack(keys->visible, tracks["visible"], [](Json value) { return value.asBool(); });
        // Channels are kept as floats so that they can be blended between keys. An alpha in the
        // colour is dropped, as opacity has its own track.
        readTrack(keys->color, tracks["color"], [](Json value) {
            const Color color = readColor(value);
            return Vec3{static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
        });
        // Each picture is fetched while the layout is read, so playing needs no lookup. The name
        // is kept as written in the node, the form that pictured also gives to setPicture, so that
        // applyTo can compare them.
        readTrack(keys->picture, tracks["image"], [this](Json value) {
            return NodeKeys::NamedPicture{value.asString(), picture(value)};
        });
        return keys;
    }

    // A name known to the frame cache wins over a file of that name. The file's atlases therefore
    // have to be loaded before its widgets are built, as loadLayout does.
    Ref<SpriteFrame> picture(Json value) const {
        const std::string name = value.asString();
        return loadPicture(SpriteFrameCache::getInstance().find(name) ? name : _file.resolve(name));
    }

    Color color() const { return readColor(_node["color"], kWhite); }
    // A node without a font uses the one named at the root of the file, and either name may refer
    // to a file beside the layout.
    std::string font() const { return _file.resolve(_node["font"].asString(_file.root()["font"].asStringView())); }
    float fontSize() const { return _node["fontSize"].asFloat(kDefaultFontSize); }

    // The fallback stands first so that readChoice returns it for an absent "align"; texts pass
    // Center and text fields Left.
    HorizontalAlignment alignment(HorizontalAlignment fallback) const {
        using enum HorizontalAlignment;
        return readChoice<HorizontalAlignment>(_node["align"],
                                               {{"", fallback}, {"left", Left}, {"center", Center}, {"right", Right}});
    }

    // Shared by images and backgrounds. Borders are touched only when the node has a slice, while
    // the other settings are always written, with stretching and normal blending as defaults.
    void readPictureStyle(Picture& sprite) const {
        if (_node.has("slice")) {
            sprite.setBorders(readBorders(_node["slice"]));
        }
        sprite.setKeepsProportions(readChoice<bool>(_node["fit"], {{"stretch", false}, {"contain", true}}));
        sprite.setFlippedX(_node["flipX"].asBool());
        sprite.setFlippedY(_node["flipY"].asBool());
        sprite.setBlendFunc(readChoice<BlendFunc>(_node["blend"], {{"normal", kAlphaBlend}, {"add", kAdditiveBlend}}));
    }

    // The colour is a parameter because its source differs: a text uses "color", whereas on a
    // button that one goes to the picture and "titleColor" to the letters.
    void readLetters(Text& text, Color letterColor) const {
        text.setFont(font());
        text.setFontSize(fontSize());
        text.setTextColor(letterColor);
        text.setLineHeight(_node["lineHeight"].asFloat());
        // Written as [colour, width], where the width is 1 if left out.
        if (const Json outline = _node["outline"]; outline.isArray()) {
            text.setOutline(readColor(outline.at(0)), outline.at(1).asFloat(1));
        }
    }

    template <class T>
    Ref<T> pictured() const {
        auto view = makeRef<T>();
        // The name goes along with the frame because NodeKeys::applyTo later asks the view for it
        // to see whether a picture key changes anything.
        view->setPicture(picture(_node["image"]), _node["image"].asString());
        view->setColor(color());
        readPictureStyle(*view->getRenderer());
        return view;
    }

    template <class T>
    Ref<T> withBackground() const {
        auto panel = makeRef<T>();
        // An object holds gradient stops under "across". Anything else has to be a colour, and an
        // absent fill is transparent.
        if (const base::Json fill = _node["fill"]; fill.isObject()) {
            panel->setBackgroundGradient(readStops(fill["across"]));
        } else {
            panel->setBackgroundColor(readColor(fill, kTransparent));
        }
        panel->getRenderer()->setSpriteFrame(picture(_node["image"]));
        // Needs the sprite frame from the line above. It is only the starting size, which
        // readPlacement replaces when the node has its own.
        panel->setContentSize(panel->getRenderer()->getNaturalSize());
        panel->setColor(color());
        readPictureStyle(*panel->getRenderer());
        return panel;
    }

    template <class T>
    Ref<T> scrolling() const {
        Ref<T> view = withBackground<T>();
        view->setDirection(
            readChoice<Axis>(_node["direction"], {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}}));
        return view;
    }

    Ref<Widget> makePlain() const { return Widget::create(); }
    Ref<Widget> makePanel() const { return withBackground<Panel>(); }
    Ref<Widget> makeImage() const { return pictured<ImageView>(); }

    Ref<Widget> makeButton() const {
        auto button = pictured<Button>();
        button->setStatePictures(picture(_node["pressed"]), picture(_node["disabled"]));
        button->setTitleText(_node["title"].asString());
        // An offset is read without a whole to refer to, so it is meant as plain numbers.
        button->setTitleOffset(_node.has("titleOffset") ? readPoint(_node["titleOffset"]) : Vec2());
        readLetters(button->getTitle(), readColor(_node["titleColor"], kWhite));
        return button;
    }

    template <class T>
    Ref<Widget> makeText() const {
        using enum VerticalAlignment;
        auto text = makeRef<T>();
        readLetters(*text, color());
        text->setString(_node["text"].asString());
        text->setHorizontalAlignment(alignment(HorizontalAlignment::Center));
        text->setVerticalAlignment(
            readChoice<VerticalAlignment>(_node["valign"], {{"center", Center}, {"top", Top}, {"bottom", Bottom}}));
        // Text shrinks to fit unless the node asks for "wrap".
        text->setShrinksToFit(readChoice<bool>(_node["overflow"], {{"shrink", true}, {"wrap", false}}));
        return text;
    }

    Ref<Widget> makeLoadingBar() const {
        using enum LoadingBar::Direction;
        auto bar = pictured<LoadingBar>();
        // A bar without a percentage starts full.
        bar->setPercent(_node["percent"].asFloat(100));
        bar->setDirection(
            readChoice<LoadingBar::Direction>(_node["direction"], {{"right", Right}, {"left", Left}, {"up", Up}}));
        return bar;
    }

    // Sets the font and colour directly instead of through readLetters, so "lineHeight" and
    // "outline" have no effect on a text field.
    Ref<Widget> makeTextField() const {
        auto field = TextField::create();
        field->setFont(font());
        field->setFontSize(fontSize());
        field->setTextColor(color());
        field->setHorizontalAlignment(alignment(HorizontalAlignment::Left));
        field->setMaxLength(_node["maxLength"].asInt());
        field->setPasswordEnabled(_node["password"].asBool());
        field->setString(_node["text"].asStringView());
        field->setPlaceholder(_node["placeholder"].asString());
        // Without this member the field keeps the placeholder colour it was created with.
        if (_node.has("placeholderColor")) {
            field->setPlaceholderColor(readColor(_node["placeholderColor"]));
        }
        return field;
    }

    Ref<Widget> makeScrollView() const {
        auto view = scrolling<ScrollView>();
        if (_node.has("innerSize")) {
            // Shares in "innerSize" refer to the view's own size, which readPlacement has not set
            // yet, so it is worked out here as well. In a parent 960 wide, a width of "50%" is 480
            // and an inner width of "200%" is 960. LayoutFile::build then measures the children
            // against the inner size.
            const Size own = _node.has("size") ? readSize(_node["size"], _parentSize) : Size();
            view->setInnerContainerSize(readSize(_node["innerSize"], own));
        }
        return view;
    }

    Ref<Widget> makeListView() const {
        auto list = scrolling<ListView>();
        list->setGap(_node["gap"].asFloat());
        list->setPadding(_node["padding"].asFloat());
        return list;
    }

    Ref<Widget> makePageView() const {
        // Pages skip the scrolling template, so "direction" is not read for them.
        auto view = withBackground<PageView>();
        view->setPageSpacing(_node["spacing"].asFloat());
        view->setCycleEnabled(_node["cycle"].asBool());
        // The defaults are neutral: scales of 1 and full opacity for the centre and side pages.
        view->setCenterWidget(_node["centerScale"].asFloat(1));
        view->setSideWidget(_node["sideOpacity"].asFloat(kOpaque), _node["sideScale"].asFloat(1));
        return view;
    }

    Json _node;
    Size _parentSize;
    // A reference, so the file must outlive the reader. readWidget keeps to this by using the
    // reader for a single call and dropping it.
    const LayoutFile& _file;
};

}  // namespace

Ref<Widget> readWidget(base::Json node, Size parentSize, const LayoutFile& file) {
    return WidgetReader(node, parentSize, file).read();
}

}  // namespace engine
