/*
 * Draws the pieces of a chess scene and keeps the square that each one stands on. An index from 0
 * to 31 is the key: placeOf turns it into a code, a number and an opening square, from which the
 * sprite id, the name and the picture follow. makeSet fills the static s_views by that index and
 * leaves a slot null where the scene has no node for the piece, so the loops over the set test for
 * null. A move goes from a square lookup through setIndex and the geometry functions to the three
 * armatures, which are placed together.
 */
#include "bridge/legacy/BriskXq.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bridge/BaseGame.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kArmatureFolder = "chess_gamescene_common/qizi/";
constexpr const char* kPieceArmature = "qizi";
constexpr const char* kShadowArmature = "qizi_shadow";
constexpr const char* kEffectArmature = "qizi_effect";
constexpr const char* kFaceBone = "body";

constexpr int kRed = 8;
constexpr int kBlack = 16;
constexpr int kPawn = 6;
constexpr int kPiecesPerSide = 16;
// The sum of the outer files 3 and 11, so subtracting a file from it mirrors the board: 3 becomes
// 11 and 7 stays 7. The ranks do the same with 3 + 12 = 15.
constexpr int kFileFlip = 14;
constexpr int kRankFlip = 15;

// Both sides' pieces in the order of the set: how many of each kind, and the files of the opening.
struct Kind {
    int count;
    std::array<int, 5> files;
};
// The counts must add up to kPiecesPerSide, and no count may exceed the five places in files,
// because placeOf and firstIndexOf walk this table to turn indices into kinds and back.
constexpr Kind kKinds[] = {
    {1, {7}}, {2, {6, 8}}, {2, {5, 9}}, {2, {4, 10}}, {2, {3, 11}}, {2, {4, 10}}, {5, {3, 5, 7, 9, 11}},
};
// The ranks of the opening by kind, from a side's own edge: the back rank, the cannons' and the pawns'.
constexpr int kHomeRow[] = {0, 0, 0, 0, 0, 2, 3};
constexpr int kBlackBackRank = 3;
constexpr int kRedBackRank = 12;

// Sprite ids run king first in each side's block; the red pawns lie just before their block.
constexpr int kRedFirstId = 10019;
constexpr int kRedPawnFirstId = 10014;
constexpr int kBlackFirstId = 10087;

constexpr int fileOf(int square) {
    return square & 15;
}
constexpr int rankOf(int square) {
    return square >> 4;
}

enum Layer : int { LAYER_SHADOW = 1, LAYER_PIECE, LAYER_EFFECT };

struct Place {
    int code;
    int number;  ///< from 1 among the pieces of its code
    int square;
};

/// The index of a side's piece: its kind and number among its kind, and where it stands at the opening.
Place placeOf(int index) {
    const bool isRed = index >= kPiecesPerSide;
    int within = index % kPiecesPerSide;
    for (int kind = 0; kind <= kPawn; ++kind) {
        if (within < kKinds[kind].count) {
            const int row = kHomeRow[kind];
            const int rank = isRed ? kRedBackRank - row : kBlackBackRank + row;
            // Index 31 is red with 15 left within its side; the kinds before the pawns use up 11,
            // leaving 4. That gives code 14, number 5, file 11 and rank 12 - 3 = 9, so square 11 +
            // 16 * 9 = 155.
            return {(isRed ? kRed : kBlack) + kind, within + 1, kKinds[kind].files[within] + 16 * rank};
        }
        within -= kKinds[kind].count;
    }
    return {};
}

int firstIndexOf(int code) {
    const bool isRed = code >= kRed && code <= kRed + kPawn;
    const bool isBlack = code >= kBlack && code <= kBlack + kPawn;
    if (!isRed && !isBlack) return -1;
    int index = isRed ? kPiecesPerSide : 0;
    // The pieces of the kinds before this one are skipped: a black pawn, code 22, starts at 1 + 2
    // + 2 + 2 + 2 + 2 = 11, and a red one, code 14, at 27.
    for (int kind = 0; kind < code - (isRed ? kRed : kBlack); ++kind) index += kKinds[kind].count;
    return index;
}

int spriteIdOf(int index) {
    const Place place = placeOf(index);
    const bool isRed = index >= kPiecesPerSide;
    // Index 27, the first red pawn, gets 10014 and index 31 gets 10018, just below the red king's
    // 10019. Black pawns need no such case and simply continue their block.
    if (isRed && place.code == kRed + kPawn) return kRedPawnFirstId + place.number - 1;
    return (isRed ? kRedFirstId : kBlackFirstId) + index % kPiecesPerSide;
}

Armature* makeArmature(const char* name) {
    addArmatureFiles(std::string(kArmatureFolder) + name, 0);
    return create<Armature>(name);
}

}  // namespace

// Needs a holder with a parent, which makeSet checks first, since the armatures become the
// holder's siblings. The view starts on its opening square and at rest, whatever the holder's own
// position.
BriskXq::BriskXq(BoardGameScene* scene, Node* holder, int index)
    : m_scene(scene),
      m_piece(makeArmature(kPieceArmature)),
      m_shadow(makeArmature(kShadowArmature)),
      m_effect(makeArmature(kEffectArmature)),
      m_code(codeOf(index)),
      m_home(placeOf(index).square) {
    if (Node* face = m_piece->getBone(kFaceBone)) {
        face->addChild(create<Sprite>("chess_gamescene_common/xq" + std::to_string(m_code) + ".png"));
    }
    m_shadow->setTag(kShadowTag);
    m_effect->setTag(kEffectTag);
    // The holder only marks the piece in the scene file; the armatures draw it, beside the holder.
    holder->setVisible(false);
    Node* board = holder->getParent();
    board->addChild(m_shadow.get(), LAYER_SHADOW);
    board->addChild(m_piece.get(), LAYER_PIECE);
    board->addChild(m_effect.get(), LAYER_EFFECT);
    setIndex(fileOf(m_home), rankOf(m_home));
    normal();
}

// The armatures hang on the board and not under a node of the view, so they have to be taken off
// it here or they would stay behind when the view goes.
BriskXq::~BriskXq() {
    for (Armature* armature : {m_piece.get(), m_shadow.get(), m_effect.get()}) armature->removeFromParent();
}

// The set

template <class Find>
void BriskXq::makeSet(BoardGameScene* scene, Find find) {
    // The old views go first, even when the scene is null, so a null scene leaves an empty set.
    delBriskXq();
    if (!scene) return;
    for (int index = 0; index < kCount; ++index) {
        Node* holder = find(spriteIdOf(index));
        // The constructor is private, which std::make_unique could not reach, hence the plain new
        // handed straight to the owning slot.
        if (holder && holder->getParent()) s_views[index].reset(new BriskXq(scene, holder, index));
    }
}

void BriskXq::initBriskXq(BoardGameScene* scene) {
    makeSet(scene, [scene](int id) -> Node* { return scene->getSpriteByID(id); });
}

void BriskXq::initBriskXq1(BoardGameScene* scene) {
    initBriskXq(scene);
    reSet();
}

void BriskXq::initBriskXq2(BoardGameScene* scene) {
    Node* board = scene ? scene->getChildByName(kSceneNodeName) : nullptr;
    Node* within = board ? board : scene;
    makeSet(scene, [within](int id) { return within->seek(id); });
}

void BriskXq::reSet() {
    for (auto& view : s_views) {
        if (!view) continue;
        view->m_isTaken = false;
        view->setShown(true);
        view->setIndex(fileOf(view->m_home), rankOf(view->m_home));
        view->normal();
    }
}

void BriskXq::normalEq() {
    for (auto& view : s_views) {
        if (view && !view->m_isTaken) view->normal();
    }
}

void BriskXq::delBriskXq() {
    for (auto& view : s_views) view.reset();
}

void BriskXq::releaseScene(const BoardGameScene* scene) {
    const bool isOwner =
        std::ranges::any_of(s_views, [scene](auto& view) { return view && view->m_scene == scene; });
    if (isOwner) delBriskXq();
}

int BriskXq::nameStr2Id(std::string_view name) {
    // Comparing with the names that nameOf builds keeps their format in one place. "xq22_5"
    // matches index 15 and gives 10087 + 15 = 10102.
    for (int index = 0; index < kCount; ++index) {
        if (name == nameOf(index)) return spriteIdOf(index);
    }
    return -1;
}

std::string BriskXq::nameOf(int index) {
    if (index < 0 || index >= kCount) return {};
    const Place place = placeOf(index);
    return "xq" + std::to_string(place.code) + "_" + std::to_string(place.number);
}

int BriskXq::codeOf(int index) {
    // Real codes start at 8, so 0 cannot be mistaken for a piece.
    return index < 0 || index >= kCount ? 0 : placeOf(index).code;
}

BriskXq* BriskXq::at(int index) {
    return index < 0 || index >= kCount ? nullptr : s_views[index].get();
}

// Looking pieces up

BriskXq* BriskXq::moveBriskXq(int src, int dst) {
    BriskXq* mover = findBriskXqSq(src);
    // Without the test for equal squares the piece would find itself on dst and be marked as
    // taken.
    if (!mover || src == dst) return mover;
    // The target is looked up before the mover is placed there; afterwards two untaken pieces
    // would share the square and the lookup could return the mover.
    if (BriskXq* taken = findBriskXqSq(dst)) {
        // The flag takes the piece out of the lookups; hiding it alone would leave it to be found
        // on its old square.
        taken->m_isTaken = true;
        taken->hideBriskXq();
        mover->chizi();
    } else {
        mover->luozi();
    }
    mover->setIndex(fileOf(dst), rankOf(dst));
    return mover;
}

void BriskXq::chooseEq(int square) {
    BriskXq* chosen = findBriskXqSq(square);
    // Resting the set has to come before choose, or it would undo the lift. An empty square
    // therefore just puts every untaken piece at rest.
    normalEq();
    if (chosen) chosen->choose();
}

void BriskXq::choosePc(int code) {
    BriskXq* chosen = findBriskXqPc(code);
    normalEq();
    if (chosen) chosen->choose();
}

int BriskXq::findBriskXqValue(int code) {
    const int first = firstIndexOf(code);
    if (first < 0) return -1;
    // Pieces of one code have neighbouring indices, so the search ends at the first different
    // code. With the first black rook taken, code 20 gives index 8 instead of 7.
    for (int index = first; index < kCount && codeOf(index) == code; ++index) {
        if (s_views[index] && !s_views[index]->m_isTaken) return index;
    }
    return -1;
}

BriskXq* BriskXq::findBriskXqSq(int square) {
    for (auto& view : s_views) {
        if (view && !view->m_isTaken && view->square() == square) return view.get();
    }
    return nullptr;
}

BriskXq* BriskXq::findBriskXqPc(int code) {
    return at(findBriskXqValue(code));
}

// Geometry

float BriskXq::getBriskXqX(int file) {
    const int shown = BaseGame::isFlipped ? kFileFlip - file : file;
    // With the bar at 0 and leftFile at 1, file 3 lies at 2 * 68 + 44 = 180; on the turned board
    // it is shown as file 11, at 10 * 68 + 44 = 724.
    return static_cast<float>(leftBar + (shown - leftFile) * kSquareSide + kMargin);
}

float BriskXq::getBriskXqY(int rank) {
    const int shown = BaseGame::isFlipped ? kRankFlip - rank : rank;
    return static_cast<float>(topBar + (shown - topRank) * kSquareSide + kMargin);
}

namespace {

/// The line whose centre lies within the catch; of two at the same distance, the nearer the origin.
int lineAt(float offset) {
    const float line = std::floor((offset + BriskXq::kCatch) / BriskXq::kSquareSide);
    return line < 0 ? -1 : static_cast<int>(line);
}

}  // namespace

int BriskXq::getBriskXqIndexX(float x) {
    const int line = lineAt(x - static_cast<float>(leftBar + kMargin));
    if (line < 0) return -1;
    const int file = line + leftFile;
    // Undoes the mirroring of getBriskXqX. There is no upper limit here, so a point past the far
    // side gives a larger file, which on the turned board can fall below zero and is then held at
    // -1.
    return BaseGame::isFlipped ? std::max(kFileFlip - file, -1) : file;
}

int BriskXq::getBriskXqIndexY(float y) {
    const int line = lineAt(y - static_cast<float>(topBar + kMargin));
    if (line < 0) return -1;
    const int rank = line + topRank;
    return BaseGame::isFlipped ? std::max(kRankFlip - rank, -1) : rank;
}

// One piece

void BriskXq::play(std::string_view movement) {
    // All three armatures get the same movement name, so each of their animation files has to know
    // every name used below.
    for (Armature* armature : {m_piece.get(), m_shadow.get(), m_effect.get()}) armature->play(movement);
}

void BriskXq::normal() {
    play("qizi");
}

void BriskXq::choose() {
    play("choose");
}

void BriskXq::chizi() {
    play("chizi");
}

void BriskXq::luozi() {
    play("luozi");
}

void BriskXq::hideBriskXq() {
    setShown(false);
}

void BriskXq::setShown(bool shown) {
    for (Armature* armature : {m_piece.get(), m_shadow.get(), m_effect.get()}) armature->setVisible(shown);
}

void BriskXq::setIndex(int file, int rank) {
    m_file = file;
    m_rank = rank;
    // The flip flag is read at this moment, so a later change of it shows only when the piece is
    // placed again.
    setPosition(getBriskXqX(file), getBriskXqY(rank));
}

void BriskXq::setPosition(float x, float y) {
    m_position = {x, y};
    for (Armature* armature : {m_piece.get(), m_shadow.get(), m_effect.get()})
        armature->setPosition(m_position);
}

void BriskXq::moveTo(float x, float y, int code) {
    // The target is recorded at once, so position() and square() already tell the destination
    // while the armatures are still on their way.
    m_position = {x, y};
    // The piece belongs to the square that it goes to, so that it is placed there at the end.
    const int file = getBriskXqIndexX(x);
    const int rank = getBriskXqIndexY(y);
    // Both coordinates must give a line, or the piece keeps its old square although it is still
    // drawn moving to the point. No piece already standing there is looked for or taken.
    if (file >= 0 && rank >= 0) {
        m_file = file;
        m_rank = rank;
    }
    m_shadow->runAction(act::moveTo(kMoveSeconds, m_position));
    m_effect->runAction(act::moveTo(kMoveSeconds, m_position));
    // Only the piece's own action carries the callback, so the scene hears once per move and not
    // three times.
    m_piece->runAction(act::sequence(act::moveTo(kMoveSeconds, m_position), act::call([this, code] {
                                         m_scene->xqMoveCallBack(m_piece.get(), this, code);
                                     })));
}
