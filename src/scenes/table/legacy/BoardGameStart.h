#pragma once

#include <functional>

class TableScene;

/// How the contest and the tutorial tables start the game of the chess table that they grew out of, and
/// build its scene. No bridge step reaches either.
struct BoardGameStart {
    static constexpr const char* kSceneFile = "chess_gamescene_common/game.json";
    static constexpr int kSceneZOrder = 9;

    // The scene file's nodes that the layout's middle panel places.
    static constexpr int kOpeningTag = 10138;
    static constexpr int kMyCheckTag = 10169;
    static constexpr int kOtherCheckTag = 10170;
    static constexpr int kCaptureTag = 10309;
    static constexpr int kMateTag = 10310;

    /// A new game, whose first move is the computer's if `computerFirst` is set; from move `step`, or a fresh
    /// one for a negative step, which also counts a new board. `refreshOthers` shows the other players anew.
    static void begin(TableScene& table, int computerFirst, int step,
                      const std::function<void()>& refreshOthers);
    /// Adds the scene file and its pieces, once, with its effects about the layout's "Panel_mid".
    static void buildScene(TableScene& table);
};
