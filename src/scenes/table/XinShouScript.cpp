// The tutorial's script: what each step shows, and which card it leads the player to.
//
// The step is 0 when the hands are shown and 1 when the auction is over; each card played adds one, and so
// do the two taps on the mask that go on after the opening lead and after the first trick. A step takes
// effect when it is reached, or, for one that must wait for a finished trick to be gathered, at the next
// turn.

#include "scenes/table/XinShouSingleGame.h"

#include <algorithm>

#include "ui/Widgets.h"

using namespace engine;

namespace {

enum class Switch : int8_t { Keep, On, Off };

constexpr int kKeepHint = -1;

/// Between the hint and the plate's sides, together.
constexpr float kPlatePadding = 24;
constexpr float kHeadingWidth = 180;
constexpr float kHeadingHeight = 50;
/// Room at the foot for the words that ask for a tap, which some hints have.
constexpr float kCaptionHeight = 40;
/// The plate's mark and title, by their left sides.
constexpr struct {
    const char* name;
    float x;
} kHeading[] = {{"ImageView_mark", 30}, {"Label_title", 54}};

/// How far right the plate goes when it leaves, in its own widths.
constexpr float kPlateLeavesBy = 1.2f;

void apply(Switch change, const std::function<void(bool)>& set) {
    if (change != Switch::Keep) set(change == Switch::On);
}

}  // namespace

struct XinShouSingleGame::Step {
    enum class When : int8_t { Reached, NextTurn };

    int step;
    When when = When::Reached;
    int hint = kKeepHint;
    PlatePlace place = PlatePlace::RightUnderDummy;
    PlateMove plate = PlateMove::Stays;
    Switch bottomHand = Switch::Keep;
    Switch topHand = Switch::Keep;
    /// The only card that the hand may play, with an arrow over it.
    ViewId guidedHand = VIEW_BOTTOM;
    CardByte guidedCard = kNoCard;
    Switch mask = Switch::Keep;
    /// The marks of the opening lead and of the dummy.
    Switch marks = Switch::Keep;
    bool endsGuidance = false;
};

namespace {

using Step = XinShouSingleGame::Step;
using enum Step::When;
using enum Switch;

// The hands are those of tutorial::kHands: the player is North at the bottom, the dummy South at the top,
// and East, on the left, leads the queen of clubs.
const Step kScript[] = {
    // The auction: one spade, and three passes.
    {.step = 0,
     .hint = 0,
     .place = XinShouSingleGame::PlatePlace::OverAuction,
     .plate = XinShouSingleGame::PlateMove::SlidesIn},
    {.step = 1, .hint = 1, .plate = XinShouSingleGame::PlateMove::SlidesIn},
    // Trick 1: the lead, the dummy's club, West's, and the player's ace.
    {.step = 2, .mask = On, .marks = On},
    {.step = 3, .hint = 2, .plate = XinShouSingleGame::PlateMove::Pops},
    {.step = 4, .plate = XinShouSingleGame::PlateMove::Leaves, .marks = Off},
    {.step = 5,
     .hint = 3,
     .place = XinShouSingleGame::PlatePlace::BesideFullTrick,
     .plate = XinShouSingleGame::PlateMove::SlidesIn,
     .bottomHand = On,
     .topHand = Off,
     .guidedHand = VIEW_BOTTOM,
     .guidedCard = getPoker(SUIT_CLUBS, kAce)},
    {.step = 6,
     .hint = 4,
     .place = XinShouSingleGame::PlatePlace::BesideFullTrick,
     .plate = XinShouSingleGame::PlateMove::Pops,
     .mask = On},
    // Trick 2: a trump led to the dummy's king, which East cannot follow.
    {.step = 7,
     .when = NextTurn,
     .hint = 5,
     .place = XinShouSingleGame::PlatePlace::RightOverPlayer,
     .plate = XinShouSingleGame::PlateMove::Pops,
     .bottomHand = On,
     .topHand = Off,
     .guidedHand = VIEW_BOTTOM,
     .guidedCard = getPoker(SUIT_SPADES, 2)},
    {.step = 8, .plate = XinShouSingleGame::PlateMove::Leaves, .bottomHand = Off},
    {.step = 9,
     .hint = 6,
     .plate = XinShouSingleGame::PlateMove::ComesBack,
     .bottomHand = Off,
     .topHand = On,
     .guidedHand = VIEW_TOP,
     .guidedCard = getPoker(SUIT_SPADES, kKing)},
    {.step = 10, .plate = XinShouSingleGame::PlateMove::Leaves},
    // Trick 3: the dummy leads a diamond, and the player, who has none, ruffs it.
    {.step = 11,
     .when = NextTurn,
     .hint = 7,
     .plate = XinShouSingleGame::PlateMove::SlidesIn,
     .bottomHand = Off,
     .topHand = On,
     .guidedHand = VIEW_TOP,
     .guidedCard = getPoker(SUIT_DIAMONDS, 3)},
    {.step = 12, .plate = XinShouSingleGame::PlateMove::Leaves},
    {.step = 13,
     .hint = 8,
     .place = XinShouSingleGame::PlatePlace::LeftOverPlayer,
     .plate = XinShouSingleGame::PlateMove::SlidesIn,
     .bottomHand = On,
     .topHand = Off,
     .guidedHand = VIEW_BOTTOM,
     .guidedCard = getPoker(SUIT_SPADES, 4)},
    // The player leads to trick 4 on his own, and plays the rest of the board as he likes.
    // Its last card sends the plate away at once; the guidance ends with the next turn, once it is gathered.
    {.step = 15, .plate = XinShouSingleGame::PlateMove::Leaves},
    {.step = 15, .when = NextTurn, .endsGuidance = true},
    {.step = 17, .hint = 9, .plate = XinShouSingleGame::PlateMove::SlidesIn, .topHand = On},
    // Its place is West's spot, where the next card comes.
    {.step = 19, .plate = XinShouSingleGame::PlateMove::Leaves},
};

/// A step has at most one row of each kind.
const Step* rowOf(int step, Step::When when) {
    const auto* row = std::ranges::find_if(
        kScript, [&](const Step& each) { return each.step == step && each.when == when; });
    return row == std::end(kScript) ? nullptr : row;
}

}  // namespace

std::optional<int> XinShouSingleGame::hint() const {
    const auto shown =
        std::ranges::find_if(m_hints, [](const Widget* hint) { return hint && hint->isVisible(); });
    if (shown == m_hints.end()) return std::nullopt;
    return static_cast<int>(shown - m_hints.begin());
}

void XinShouSingleGame::onHandsShown() {
    if (m_step == kNoStep) advanceTo(0);
}

void XinShouSingleGame::onCardShown(const OutCardMsg&) {
    if (m_step >= 1) advanceTo(m_step + 1);
}

bool XinShouSingleGame::holdsTrick() const {
    return m_step == 6;
}

void XinShouSingleGame::advanceTo(int step) {
    m_step = step;
    if (const Step* row = rowOf(step, Reached)) applyStep(*row);
}

void XinShouSingleGame::guideTurn() {
    const Step* atTurn = rowOf(m_step, NextTurn);
    if (atTurn && std::exchange(m_turnDoneAt, m_step) != m_step) applyStep(*atTurn);
    const Step* row = atTurn ? atTurn : rowOf(m_step, Reached);
    if (row && isCard(row->guidedCard) && m_board.turn == row->guidedHand) {
        cards().hand(row->guidedHand).setCanOutPoker(row->guidedCard);
    } else {
        limitToLeadSuit();
    }
}

void XinShouSingleGame::applyStep(const Step& row) {
    if (row.hint != kKeepHint) showHint(row.hint, row.place);
    movePlate(row.plate);
    apply(row.bottomHand, [this](bool on) { cards().hand(VIEW_BOTTOM).setTouchEnabled(on); });
    apply(row.topHand, [this](bool on) { cards().hand(VIEW_TOP).setTouchEnabled(on); });
    apply(row.mask, [this](bool on) { setMask(on); });
    apply(row.marks, [this](bool on) {
        setMarkers(on);
        // The reminder of the contract stays for the rest of the board.
        if (on) setShown(m_ruleTip, true);
    });
    if (row.endsGuidance) endGuidance();
}

// What the script moves

void XinShouSingleGame::showHint(int hint, PlatePlace place) {
    for (int index = 0; index < kHintCount; ++index) setShown(m_hints[index], index == hint);
    fitPlate(hint, place);
}

/// Fits the plate to its hint, from the top of the hint's place, and lays out what it holds.
void XinShouSingleGame::fitPlate(int hint, PlatePlace place) {
    auto* text = dynamic_cast<Text*>(m_hints[hint]);
    const Rect room = m_platePlaces[static_cast<int>(place)];
    if (!m_plate || !text || room.width <= 0) return;
    // A narrow place has no room for the heading, and needs all its lines for the hint.
    const bool hasHeading = room.width >= kHeadingWidth;
    const float textTop = hasHeading ? kHeadingHeight : kPlatePadding / 2;
    text->setTextAreaSize({room.width - kPlatePadding, 0});
    const float height = std::min(room.height, textTop + text->getContentSize().height + kCaptionHeight);

    m_plateHome = {room.x, room.y + (room.height - height) / 2};
    m_plate->setSize({room.width, height});
    text->setPosition({room.width / 2, height - textTop});
    for (const auto& [name, x] : kHeading) {
        if (Widget* part = m_plate->seek<Widget>(name)) {
            part->setVisible(hasHeading);
            part->setPosition({x, height - kHeadingHeight / 2});
        }
    }
    if (m_goOnCaption) m_goOnCaption->setPosition({room.width / 2, kCaptionHeight / 2});
}

void XinShouSingleGame::movePlate(PlateMove move) {
    if (!m_plate || move == PlateMove::Stays) return;
    const Point away = m_plateHome + Point{m_plate->getContentSize().width * kPlateLeavesBy, 0};
    m_plate->stopAllActions();
    m_plate->setScale(1);
    switch (move) {
        case PlateMove::Leaves:
            m_plate->setVisible(false);
            m_plate->setPosition(away);
            return;
        case PlateMove::SlidesIn:
            m_plate->setPosition(away);
            m_plate->setVisible(true);
            m_plate->runAction(
                act::sequence(act::delay(0.1f), act::moveTo(0.5f, m_plateHome, Ease::BackInOut)));
            return;
        case PlateMove::ComesBack:
            m_plate->setVisible(true);
            m_plate->runAction(
                act::sequence(act::delay(0.5f), act::moveTo(0.1f, m_plateHome, Ease::BackInOut)));
            return;
        case PlateMove::Pops:
            m_plate->setPosition(m_plateHome);
            m_plate->setVisible(true);
            m_plate->setScale(0);
            m_plate->runAction(act::scaleTo(0.3f, 1, Ease::BackOut));
            return;
        case PlateMove::Stays: return;
    }
}

void XinShouSingleGame::setMask(bool shown) {
    setShown(m_goOnCaption, shown);
    if (!m_mask) return;
    m_mask->setVisible(shown);
    m_mask->setTouchEnabled(shown);
}

void XinShouSingleGame::setMarkers(bool shown) {
    setShown(m_leadMarker, shown);
    setShown(m_dummyMarker, shown);
}
