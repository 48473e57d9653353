#pragma once

#include <array>

#include "bridge/BaseGame.h"

/// The end-of-game screen of the chess table's game against the computer: a summary page and, over it, a page
/// of the game's course. It reports `DLG_EVT_RESULT_CLOSED` when closed. No screen opens it.
class GameEnd : public BaseGame {
public:
    static constexpr const char* kLayout = "bridge_singleGameScene/GameEnd/GameEnd.ExportJson";
    static constexpr int kSpots = 15;

    /// Null when the layout cannot be loaded.
    static GameEnd* create() { return engine::create<GameEnd>(); }

    bool init() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    int onKeyBackReleased() override;
    void onTouchEnded(const engine::Touch&) override {}

    /// 0 the summary, 1 the course; any other value changes nothing.
    void showPage(int page);
    int page() const { return m_page; }
    /// The spot of the board that each of the course's fifteen marks stands for, from mark 1.
    int spotOf(int mark) const { return mark >= 1 && mark <= kSpots ? m_spots[mark - 1] : 0; }

private:
    void buildCoursePage();

    std::array<int, kSpots> m_spots{};
    int m_page = 0;
    engine::Widget* m_summary = nullptr;
    engine::Widget* m_close = nullptr;
    engine::Widget* m_turn = nullptr;
    engine::RefPtr<engine::Widget> m_course;
};
