/*
 * Builds a widget tree from the expanded JSON of a layout. loadLayout keeps the expanded JSON by
 * file name, so a later load of the same name skips the reading and builds new widgets from it.
 * build picks a maker by "type", lets the read functions consume the keys, then builds the
 * children in the room that the finished parent offers. Mistakes travel up as exceptions to
 * loadLayout, which reports them and returns null.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/io/Files.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using json::Fields;
using json::Json;

// The map is never deleted, so it stays usable while the process exits.
std::map<std::string, Json>& expandedFiles() {
    static auto& files = *new std::map<std::string, Json>;
    return files;
}

std::string textAt(Fields& fields, const char* key) {
    return fields.get<std::string>(key, "");
}

// The style comes in with the widget's present values, which serve as fallbacks for the font, its
// size, the colour and the horizontal alignment.
TextStyle readTextStyle(Fields& fields, TextStyle style) {
    style.font = {fields.get("font", style.font.name), fields.get("fontSize", style.font.size)};
    if (const Json* color = fields.find("color")) style.color = json::toColor(*color).rgb();
    // choice falls back to its first word, so without this test a missing "align" would turn the
    // present alignment into left. A missing "valign" does give centre, whatever the style held.
    if (fields.find("align")) {
        style.hAlign = fields.choice<HAlign>(
            "align", {{"left", HAlign::Left}, {"centre", HAlign::Centre}, {"right", HAlign::Right}});
    }
    style.vAlign = fields.choice<VAlign>(
        "valign", {{"centre", VAlign::Centre}, {"top", VAlign::Top}, {"bottom", VAlign::Bottom}});
    return style;
}

// One `read` for each class; it reads the keys of its base class first.

void read(Widget& widget, Fields& fields, Size parent) {
    widget.setName(textAt(fields, "name"));
    widget.setTag(fields.get("tag", Node::kNoTag));
    widget.setZOrder(fields.get("z", 0));
    // Percentages in the size and position are shares of the parent's room: "50%" in a room 400
    // wide is 200.
    if (const Json* size = fields.find("size")) widget.setSize(json::toSize(*size, parent));
    if (const Json* position = fields.find("pos")) widget.setPosition(json::toPoint(*position, parent));
    if (const Json* anchor = fields.find("anchor")) widget.setAnchorPoint(json::toPoint(*anchor));
    // The default is wrapped in a Json so that toPoint handles it like a value from the file: one
    // number scales both axes, a pair scales them separately.
    const Point scale = json::toPoint(fields.get("scale", Json(1)));
    widget.setScale(scale.x, scale.y);
    widget.setRotation(fields.get("rotation", 0.0f));
    widget.setVisible(fields.get("visible", true));
    widget.setOpacity(static_cast<uint8_t>(fields.get("opacity", 255)));
    if (const Json* tint = fields.find("tint")) widget.setColor(json::toColor(*tint).rgb());
    // The widget's present setting is the fallback here and for "clip", so a class that starts
    // with a different default keeps it.
    widget.setTouchEnabled(fields.get("touch", widget.isTouchEnabled()));
    widget.setClipsChildren(fields.get("clip", widget.clipsChildren()));
}

void read(ImageView& image, Fields& fields, Size parent) {
    read(static_cast<Widget&>(image), fields, parent);
    image.loadTexture(textAt(fields, "image"));
    image.setSliceBorder(fields.get("slice", 0.0f));
    // Comes last, when the size, the scale and the texture have been set.
    if (fields.get("cover", false)) image.scaleToCover(parent);
}

void read(Panel& panel, Fields& fields, Size parent) {
    read(static_cast<ImageView&>(panel), fields, parent);
    if (const Json* fill = fields.find("fill")) panel.setFill(json::toColor(*fill));
}

void read(LoadingBar& bar, Fields& fields, Size parent) {
    read(static_cast<ImageView&>(bar), fields, parent);
    bar.setPercent(fields.get("percent", 100.0f));
}

void read(Button& button, Fields& fields, Size parent) {
    read(static_cast<ImageView&>(button), fields, parent);
    button.setPressedPicture(loadPicture(textAt(fields, "pressed")));
    button.setDisabledPicture(loadPicture(textAt(fields, "disabled")));
    // Starts from the button's own title style, so a key left out keeps what the button was
    // created with.
    button.setTitleStyle(readTextStyle(fields, button.getTitleStyle()));
    button.setTitle(textAt(fields, "text"));
}

void read(CheckBox& box, Fields& fields, Size parent) {
    // A check box takes the button's keys too, so its pictures and title are in place before the
    // selected state is set.
    read(static_cast<Button&>(box), fields, parent);
    box.setSelectedPicture(loadPicture(textAt(fields, "selected")));
    box.setSelected(fields.get("on", false));
}

void read(Text& text, Fields& fields, Size parent) {
    read(static_cast<Widget&>(text), fields, parent);
    text.setStyle(readTextStyle(fields, text.getStyle()));
    // Wrapping needs a width to wrap at, so "size" becomes mandatory here although the Widget
    // reader treats it as optional. That size is the text area, and the widget's own size then
    // follows the content.
    if (fields.get("wrap", false)) {
        text.setTextAreaSize(json::toSize(fields.required("size"), parent));
        text.setSizeFollowsContent(true);
    }
    // Set after the style and the area, so the text is laid out with both known.
    text.setString(textAt(fields, "text"));
}

void read(TextField& field, Fields& fields, Size parent) {
    read(static_cast<Text&>(field), fields, parent);
    field.setPlaceholder(textAt(fields, "placeholder"));
    field.setMaxLength(fields.get<std::size_t>("maxLength", 0));
}

void read(Slider& slider, Fields& fields, Size parent) {
    read(static_cast<Widget&>(slider), fields, parent);
    slider.loadTextures(textAt(fields, "track"), textAt(fields, "progress"), textAt(fields, "thumb"));
}

void read(ScrollView& view, Fields& fields, Size parent) {
    using enum ScrollView::Direction;
    read(static_cast<Panel&>(view), fields, parent);
    view.setDirection(fields.choice<ScrollView::Direction>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}}));
    // Shares are of the view's content size, which the Panel reader has already dealt with. In a
    // view of 400 by 300, ["100%", "200%"] gives an inner size of 400 by 600.
    if (const Json* inner = fields.find("inner"))
        view.setInnerSize(json::toSize(*inner, view.getContentSize()));
}

void read(ListView& list, Fields& fields, Size parent) {
    using enum ListView::Gravity;
    read(static_cast<ScrollView&>(list), fields, parent);
    list.setGravity(
        fields.choice<ListView::Gravity>("gravity", {{"centre", Centre}, {"start", Start}, {"end", End}}));
    list.setItemsMargin(fields.get("margin", 0.0f));
}

// Gives the widget classes one common signature, so that build can choose among them through a
// function pointer. The static type T selects the read overload, which is why the overloads stand
// above.
template <class T>
Widget* make(Fields& fields, Size parent) {
    T* widget = create<T>();
    read(*widget, fields, parent);
    return widget;
}

// Puts the child's position in the middle of its cell; the cells fill the room from the top left.
void placeInGrid(Widget& child, int index, const Json& grid, Size room) {
    const Point cells = json::toPoint(grid);
    // Below one, the cast to int could give zero columns, and the remainder and division below
    // would divide by zero.
    if (cells.x < 1 || cells.y < 1) throw std::runtime_error("a grid needs a column and a row");
    const int columns = static_cast<int>(cells.x);
    const int column = index % columns, row = index / columns;
    // With a grid of [3, 2] in a room of 300 by 200, index 4 falls in column 1, row 1. Its centre
    // is 1.5 * 300 / 3 = 150 across and 200 - 1.5 * 200 / 2 = 50 up, as y grows upwards while rows
    // count down.
    const Point centre{(static_cast<float>(column) + 0.5f) * room.width / cells.x,
                       room.height - (static_cast<float>(row) + 0.5f) * room.height / cells.y};
    // The child's own "pos" is kept as an offset from the centre of the cell.
    child.setPosition(child.getPosition() + centre);
}

// Calls itself for the children and hands them this widget's room as their parent size. The parent
// must therefore have read its own keys before the first child is built.
Widget* build(const Json& description, Size parent) {
    Fields fields(description);
    // An entry without "type" is a panel, the first word in the list.
    const auto maker = fields.choice<Widget* (*)(Fields&, Size)>("type", {{"panel", make<Panel>},
                                                                          {"image", make<ImageView>},
                                                                          {"text", make<Text>},
                                                                          {"button", make<Button>},
                                                                          {"checkbox", make<CheckBox>},
                                                                          {"field", make<TextField>},
                                                                          {"richtext", make<RichText>},
                                                                          {"bar", make<LoadingBar>},
                                                                          {"slider", make<Slider>},
                                                                          {"scroll", make<ScrollView>},
                                                                          {"list", make<ListView>}});
    Widget* widget = maker(fields, parent);  // each maker makes one, or throws

    const auto* scrolling = dynamic_cast<ScrollView*>(widget);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    const Size room = scrolling ? scrolling->getInnerBox().size() : widget->getContentSize();
    const Json* grid = fields.find("grid");
    for (int index = 0; const Json& entry : fields.list("children")) {
        Widget* child = build(entry, room);
        if (grid) placeInGrid(*child, index++, *grid, room);
        widget->addChild(child);
    }
    // Has to wait until the maker, the grid and the children have looked up their keys, or valid
    // keys would be reported as unknown. Each child has checked its own object in its own call.
    fields.rejectUnread();
    return widget;
}

}  // namespace

Widget* loadLayout(const std::string& name) {
    try {
        auto known = expandedFiles().find(name);
        // The expansion runs before emplace, so a file that fails to expand is not stored and the
        // next call reads it again.
        if (known == expandedFiles().end())
            known = expandedFiles().emplace(name, expandLayoutFile(name)).first;
        // The root has no parent widget, so its shares are of the window: a size of "100%" fills
        // it.
        return build(known->second, Director::getInstance().getWinSize());
    } catch (const std::exception& error) {
        files::reportMissing(name, error.what());
        return nullptr;
    }
}

// Must not run while build is under way, because the Fields there refer to the JSON held in this
// map.
void purgeLayouts() {
    expandedFiles().clear();
}

}  // namespace engine
