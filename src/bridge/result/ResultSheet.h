#pragma once

#include <cstdint>
#include <string>

#include "rules/messages/BoardMessages.h"
#include "ui/HeadPicture.h"

/// What one side has scored on a board.
struct SideFigures {
    int imps = 0;
    int adjustedScore = 0;
};

/// Writes a board's result into the widgets of a result screen. One that the layout lacks is passed over.
class ResultSheet {
public:
    enum class Tab { Summary, Breakdown };

    explicit ResultSheet(engine::Widget* root = nullptr) : m_root(root) {}

    void showTab(Tab tab);

    void showContract(CallByte contract, Vulnerability vulnerability);
    void showBanker(ViewId view, Compass compass);
    /// The side that made the contract, or defeated it. Its adjusted score may still be the lower one.
    void markWinners(bool northSouth);
    /// The bottom view stands for the user's side, and the left one for the other.
    void showSide(ViewId view, SideFigures figures);
    void showBreakdown(const TCMD_NOTIFY_MONEY_SCORE& result);

    void showName(ViewId view, const std::string& nick, uint32_t uin);
    void showBadge(ViewId view, const std::string& picture);
    /// Marks that view, and no other.
    void markLeaver(int view);
    HeadPicture head(int view) const;

private:
    template <class T = engine::Widget>
    T* find(const std::string& name) const {
        return m_root ? m_root->seek<T>(name) : nullptr;
    }
    void setVisible(const std::string& name, bool visible);
    void setText(const std::string& name, const std::string& text);
    void setNumber(const std::string& name, int64_t number) { setText(name, std::to_string(number)); }
    void setPicture(const std::string& name, const std::string& picture);
    void showOnlyAt(const char* stem, int view);

    engine::Widget* m_root;
};
