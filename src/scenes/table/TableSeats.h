#pragma once

#include <array>
#include <optional>

#include "net/proto/CommProto.h"
#include "rules/Seats.h"
#include "ui/BaseScene.h"
#include "util/NetDataLoader.h"

/// The four players' panels round the table: heads, names, medals, compass badges and marks.
class TableSeats : public NetDataLoaderDelegate {
public:
    enum class Mark { Ready, Declarer, AutoPlay, Escaped };

    explicit TableSeats(const BaseScene& table) : m_table(table) {}

    /// Shows who is seated according to the table model, and empties the other seats.
    void updatePlayers();
    /// Shows the user at the bottom before the server has given them a seat.
    void initPlayersInfo();
    void showCompass(ViewId north);
    /// A new table has no compass points until its first board names North.
    void hideCompass();
    /// The player whose head a seat shows; null for an empty one.
    const TarenCommProto::TPlayerInfo* playerAt(ViewId view) const;

    void setMark(Mark mark, ViewId view, bool shown);
    void setZhuangJia(ViewId declarer);
    void hideMarks();

    void onNetDataLoader(const char* path, unsigned int uin) override;

private:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;

    /// Whose head a seat shows.
    struct Face {
        uint32_t uin = 0;
        std::string url;

        bool operator==(const Face&) const = default;
    };

    void ShowHead(ViewId view, const TPlayerInfo& player);
    void showEmpty(ViewId view);
    void loadHead(ViewId view, const Face& face);

    /// The widget whose name is the stem and the view's number.
    template <class T = engine::ImageView>
    T* partOf(ViewId view, const std::string& stem) const {
        return m_table.getNumberedNode<T>(stem, view);
    }

    const BaseScene& m_table;
    std::array<std::optional<Face>, kSeatCount> m_faces;  // by view
    NetDataLoader m_loader;
};
