#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Armature.h"

class BoardGameScene;

/// A piece of the chessboard that the table scenes grew out of: three armatures (the piece, its shadow and
/// the effect of a capture or a landing) over one square. All 32 are one set for the whole process, which the
/// scene that made them owns.
///
/// A square is file + 16 x rank, with the files 3..11 and the ranks 3..12 on the board; a piece's code is its
/// side's tag (8 red, 16 black) plus its kind (0 king, 1 advisor, 2 bishop, 3 knight, 4 rook, 5 cannon,
/// 6 pawn).
class BriskXq {
public:
    static constexpr int kCount = 32;
    /// Between two squares' centres, in pixels; a touch this close to a centre, or less, is on that square.
    static constexpr int kSquareSide = 68;
    static constexpr int kCatch = kSquareSide / 2;
    static constexpr int kMargin = 44;
    /// The shadow and the effect armatures of every piece have these tags.
    static constexpr int kShadowTag = 10401;
    static constexpr int kEffectTag = 10402;

    /// Where the board lies in the scene: the bars beside it, and the file and rank nearest the origin.
    static inline int leftBar = 0;
    static inline int topBar = 0;
    static inline int leftFile = 1;
    static inline int topRank = 1;

    virtual ~BriskXq();
    BriskXq(const BriskXq&) = delete;
    BriskXq& operator=(const BriskXq&) = delete;

    // The set. Each of these replaces the views there were.

    /// From the sprites that the scene's `getSpriteByID` gives.
    static void initBriskXq(BoardGameScene* scene);
    /// The same, with every piece put on its square of the opening.
    static void initBriskXq1(BoardGameScene* scene);
    /// From the nodes of the board's scene file, by their tags: under the scene's child of that name, or
    /// anywhere in the scene when it has none.
    static void initBriskXq2(BoardGameScene* scene);
    static constexpr const char* kSceneNodeName = "chess_gamescene";
    /// Every piece back on its square of the opening, shown, untaken and at rest.
    static void reSet();
    /// Every untaken piece at rest.
    static void normalEq();
    static void delBriskXq();
    /// Deletes the set if that scene made it, so that no view outlives its scene.
    static void releaseScene(const BoardGameScene* scene);

    /// The sprite id of a piece by its name, "xq8_1" (the red king) to "xq22_5" (the last black pawn); -1
    /// for any other name.
    static int nameStr2Id(std::string_view name);
    /// The name of the piece of that index of the set: black from 0, then red from 16.
    static std::string nameOf(int index);
    static int codeOf(int index);
    /// Null out of range, or before a set is made.
    static BriskXq* at(int index);

    // Looking pieces up. Taken pieces are never found.

    /// Moves the piece on `src` to `dst`, taking the piece there, if any. Null when `src` is empty.
    static BriskXq* moveBriskXq(int src, int dst);
    /// Lifts the piece on the square, or of the code, and puts every other one at rest.
    static void chooseEq(int square);
    static void choosePc(int code);
    /// The index of the first piece of that code, or -1.
    static int findBriskXqValue(int code);
    static BriskXq* findBriskXqSq(int square);
    static BriskXq* findBriskXqPc(int code);

    // The board's geometry, with the board turned while `BaseGame::isFlipped` is set.

    static float getBriskXqX(int file);
    static float getBriskXqY(int rank);
    /// The file or rank whose centre the coordinate lies within `kCatch` of, or -1 off the board's side.
    static int getBriskXqIndexX(float x);
    static int getBriskXqIndexY(float y);

    // One piece.

    void normal();
    void choose();
    /// The effect of a capture, on the taking piece.
    void chizi();
    void luozi();
    void hideBriskXq();
    void killed() {}

    /// Puts the piece on that square of the board.
    void setIndex(int file, int rank);
    void setPosition(float x, float y);
    /// Moves the three armatures there in `kMoveSeconds`, onto the square of that point; then the scene's
    /// `xqMoveCallBack` hears of it.
    void moveTo(float x, float y, int code);
    static constexpr float kMoveSeconds = 0.1f;

    int code() const { return m_code; }
    int file() const { return m_file; }
    int rank() const { return m_rank; }
    int square() const { return m_file + 16 * m_rank; }
    bool isTaken() const { return m_isTaken; }
    engine::Point position() const { return m_position; }
    engine::Armature* piece() const { return m_piece.get(); }
    engine::Armature* shadow() const { return m_shadow.get(); }
    engine::Armature* effect() const { return m_effect.get(); }

private:
    BriskXq(BoardGameScene* scene, engine::Node* holder, int index);

    template <class Find>
    static void makeSet(BoardGameScene* scene, Find find);
    void play(std::string_view movement);
    void setShown(bool shown);

    static inline std::array<std::unique_ptr<BriskXq>, kCount> s_views;

    BoardGameScene* m_scene;
    engine::RefPtr<engine::Armature> m_piece;
    engine::RefPtr<engine::Armature> m_shadow;
    engine::RefPtr<engine::Armature> m_effect;
    int m_code;
    int m_home;  ///< the square of the opening
    int m_file = 0;
    int m_rank = 0;
    bool m_isTaken = false;
    engine::Point m_position;
};
