#pragma once

#include "engine/scene/Node.h"
#include "rules/BoardOutcome.h"

/// The win, draw or lose animation of a result screen, with its lights. It shows one outcome at a time, and
/// until then the panel shows its plain title.
class OutcomeShow {
public:
    /// The panel covers the screen. With null nothing is shown.
    explicit OutcomeShow(engine::Node* panel = nullptr) : m_panel(panel) {}

    /// An animation that is already playing goes on; an outcome that has none changes nothing.
    void play(BoardOutcome outcome);
    /// The win, joined after a while by a medal with the score, unless that has more digits than any board
    /// gives.
    void playWin(int score);

private:
    struct Look;

    void addLight(const char* picture, int zOrder, float turn);
    void addArmature(const Look& look);
    void addToPanel(engine::Node* node, engine::Point shareOfScreen, int zOrder);

    engine::Node* m_panel;
    BoardOutcome m_playing = OUTCOME_UNKNOWN;
    std::vector<engine::Node*> m_nodes;
    engine::Node* m_armature = nullptr;
};
