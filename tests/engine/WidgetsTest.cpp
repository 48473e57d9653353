/*
 * Works widgets through touches, keys and text input, and checks their events, their geometry and
 * the pixels drawn. Event callbacks are collected in vectors through into(), and addAt() places
 * widgets by their lower left corner so that expected boxes can be worked out by hand. The list
 * tests share the ten rows of addList(), which leave 700 of scrolling.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KeyCode = EventKeyboard::KeyCode;

template <class Type>
auto into(std::vector<Type>& events) {
    // The callback holds a reference, so the vector must live as long as events can arrive.
    return [&events](Ref*, Type type) { events.push_back(type); };
}

class WidgetsTest : public EngineTest {
protected:
    template <class T>
    T* addAt(const Rect& box, Node* parent = nullptr) {
        // The anchor goes to the corner so that the box's origin is the widget's position. Without
        // a parent the widget joins the scene.
        T* widget = create<T>();
        widget->setAnchorPoint({0, 0});
        widget->setPosition(box.origin());
        widget->setSize(box.size());
        (parent ? parent : scene())->addChild(widget);
        return widget;
    }
    // Ten rows of 100 in a view 300 high.
    ListView* addList() {
        auto* list = addAt<ListView>({0, 100, 400, 300});
        // The rows are all given the same origin; the list stacks them from the top down, row 0 at
        // y 300 to 400 and row 2 at y 100 to 200.
        for (int row = 0; row < 10; ++row) addAt<Panel>({0, 0, 400, 100}, list);
        return list;
    }
    void send(Input input) {
        // Input is queued, so a frame has to run before its effect can be checked.
        director.post(std::move(input));
        runFrame();
    }
};

TEST_F(WidgetsTest, AButtonShowsItsStateAndIsTappedOnlyWhenTheFingerLiftsInside) {
    const Color3B normal{255, 0, 0}, pressed{0, 255, 0}, disabled{0, 0, 255};
    addPicture("n.png", Bitmap(4, 4, Color4B::of(normal)));
    addPicture("p.png", Bitmap(4, 4, Color4B::of(pressed)));
    addPicture("d.png", Bitmap(4, 4, Color4B::of(disabled)));
    auto* box = addAt<CheckBox>({0, 0, 100, 100});
    box->loadTextures("n.png", "p.png", "d.png");
    std::vector<TouchEventType> touches;
    std::vector<CheckBoxEventType> checks;
    box->setTouchCallback(into(touches));
    box->setCheckCallback(into(checks));

    touch(TouchPhase::Began, {50, 50});
    EXPECT_EQ(colorAt({50, 50}), pressed);
    touch(TouchPhase::Moved, {150, 50});
    EXPECT_EQ(colorAt({50, 50}), normal);
    // Lifting outside the box cancels the touch, and it leaves no entry in checks. The two taps
    // then tick and untick it, and the tap while disabled adds nothing.
    touch(TouchPhase::Ended, {150, 50});
    EXPECT_EQ(touches.back(), TouchEventType::Cancelled);

    tap(box);
    tap(box);
    EXPECT_EQ(touches.back(), TouchEventType::Ended);
    box->setEnabled(false);
    tap(box);
    EXPECT_EQ(colorAt({50, 50}), disabled);
    EXPECT_THAT(checks, ElementsAre(CheckBoxEventType::Selected, CheckBoxEventType::Unselected));
}

TEST_F(WidgetsTest, AListScrollsFromAButtonInItWithoutTappingIt) {
    ListView* list = addList();
    std::vector<TouchEventType> touches;
    auto* button = addAt<Button>({300, 0, 100, 100}, list->getItem(2));
    button->setTouchCallback(into(touches));

    // The drag of 200 is taken over by the list, which cancels the button's touch and carries the
    // button from y 100 to y 300.
    drag({350, 150}, {350, 350});
    EXPECT_THAT(touches, ElementsAre(TouchEventType::Began, TouchEventType::Cancelled));
    EXPECT_EQ(button->getWorldBox().y, 300);

    touches.clear();
    // Three sevenths of 700 is 300, which puts the button at y 400, just above the view's upper
    // edge.
    list->scrollToPercent(100 / 7.0f * 3);
    tap(button);
    EXPECT_THAT(touches, IsEmpty()) << "it is scrolled out of view";
}

TEST_F(WidgetsTest, AListSelectsOnATapAndNotOnADrag) {
    using enum ListViewEventType;
    ListView* list = addList();
    std::vector<ListViewEventType> events;
    list->setSelectionCallback(into(events));

    // The first drag scrolls by 100, so row 3 is under y 150 afterwards. The second moves only 4
    // each way and still counts as a tap, on that row.
    drag({50, 150}, {50, 250});
    drag({50, 150}, {54, 154});
    EXPECT_THAT(events, ElementsAre(SelectionBegan, SelectionCancelled, SelectionBegan, SelectionEnded));
    EXPECT_EQ(list->getSelectedIndex(), 3);

    touch(TouchPhase::Began, {50, 150});
    // The held row goes away under the finger, which has to end the selection as cancelled. An
    // empty list shrinks its inner box to the view.
    list->removeAllChildren();
    touch(TouchPhase::Ended, {50, 150});
    EXPECT_EQ(events.back(), SelectionCancelled);
    EXPECT_EQ(list->getInnerBox(), list->getContentBox());
}

TEST_F(WidgetsTest, AScrollViewSpringsBackAndGlidesOnAfterAFlick) {
    ListView* list = addList();
    // How far the list has moved from its top: 0 there, 700 at the bottom, negative when pulled
    // past the top.
    const auto scrolled = [&] { return list->getInnerBox().maxY() - 300; };
    drag({50, 350}, {50, 150});
    EXPECT_LT(scrolled(), -20);
    runFor(1);
    EXPECT_EQ(scrolled(), 0);

    std::vector<ScrollviewEventType> events;
    list->setScrollCallback(into(events));
    touch(TouchPhase::Began, {50, 120});
    // The finger covers 250 in five moves, so the rest of the 700 has to come from the glide. It
    // must stop exactly at the bottom and report it once.
    for (float y = 170; y < 400; y += 50) {
        touch(TouchPhase::Moved, {50, y});
        runFor(1 / 60.0);
    }
    touch(TouchPhase::Ended, {50, 370});
    runFor(1);
    EXPECT_EQ(scrolled(), 700);
    EXPECT_THAT(events, ElementsAre(ScrollviewEventType::ReachedBottom));
}

TEST_F(WidgetsTest, ALevelListLinesUpItsItemsAndClonesAreIndependent) {
    auto* list = addAt<ListView>({0, 0, 300, 100});
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setItemsMargin(20);
    auto* tile = addAt<Panel>({0, 0, 200, 60}, list);
    addAt<Text>({0, 0, 50, 20}, tile)->setName("label");

    Widget* twin = tile->clone();
    twin->seek<Text>("label")->setString("第二场");
    list->addChild(twin);
    EXPECT_EQ(tile->seek<Text>("label")->getString(), "");
    // The twin starts after the tile's 200 and the margin of 20, and is centred in the height:
    // (100 - 60) / 2 is 20. Fully scrolled, its right edge meets the view's at 300.
    EXPECT_EQ(twin->getWorldBox(), (Rect{220, 20, 200, 60}));
    list->scrollToPercent(100);
    EXPECT_EQ(twin->getWorldBox().maxX(), 300);
}

TEST_F(WidgetsTest, ATextFieldTakesChineseFromAnInputMethodUpToItsLimit) {
    using enum TextFieldEventType;
    auto* field = addAt<TextField>({0, 0, 300, 50});
    std::vector<TextFieldEventType> events;
    field->setFieldCallback(into(events));
    field->setMaxLength(3);

    // No field has the keyboard yet, so this text goes nowhere.
    send(TextInput{"lost"});
    tap(field);
    // While the input method is composing, its text is not part of the field and Backspace deletes
    // nothing from it. The events below hold one insertion and one deletion, both from after the
    // composing.
    send(TextInput{.text = "nihao", .composing = true});
    send(KeyInput{KeyCode::Backspace});
    send(TextInput{"你好😀世界"});
    // The limit counts characters and not bytes, so the emoji is one of the three and is not cut
    // apart.
    EXPECT_EQ(field->getString(), "你好😀");
    send(KeyInput{KeyCode::Backspace});
    EXPECT_EQ(field->getString(), "你好");

    auto* other = addAt<TextField>({0, 100, 300, 50});
    tap(other);
    EXPECT_THAT(events, ElementsAre(KeyboardOpened, TextInserted, TextDeleted, KeyboardClosed));
    // The field goes while it has the keyboard, and must not stay behind as its client.
    other->removeFromParent();
    EXPECT_EQ(director.getKeyboardClient(), nullptr);
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerAndSaysWhoMovedIt) {
    auto* slider = addAt<Slider>({100, 0, 400, 60});
    std::vector<std::pair<float, bool>> changes;
    slider->setSliderCallback([&](Ref*, SliderEventType type) {
        if (type == SliderEventType::ValueChanged) changes.emplace_back(slider->getValue(), slider->isHeld());
    });
    touch(TouchPhase::Began, {200, 30});
    // x 200 is a quarter of the way from 100 to 500. Past the end the value stops at 100, and the
    // finger keeps its hold although y 300 is far outside the slider.
    touch(TouchPhase::Moved, {900, 300});
    touch(TouchPhase::Ended, {900, 300});
    slider->setValue(10);
    EXPECT_THAT(changes, ElementsAre(std::pair(25, true), std::pair(100, true), std::pair(10, false)));
}

TEST_F(WidgetsTest, TextsTakeTheSizeOfWhatTheyShow) {
    const Font font{"sans", 20};
    auto* label = add<Text>("一二三四五", TextStyle{font});
    EXPECT_EQ(label->getContentSize(), (Size{100, font.lineHeight()}));
    // A width of 45 takes two characters of 20, so five need three lines.
    label->setTextAreaSize({45, 0});
    EXPECT_EQ(label->getContentSize(), (Size{45, 3 * font.lineHeight()}));

    addPicture("face.png", Bitmap(46, 46, {255, 0, 0, 255}));
    auto* line = add<RichText>();
    line->setAnchorPoint({0, 0});
    line->addText("你好", font, {});
    line->addImage("face.png");
    EXPECT_EQ(line->getContentSize(), (Size{86, 46}));
    // The two characters take 40, so x 63 is the middle of the picture, 40 + 23.
    EXPECT_EQ(colorAt({63, 23}), (Color3B{255, 0, 0}));
}

}  // namespace
}  // namespace engine
