#pragma once

#include <optional>

#include "net/models/DealRecorder.h"
#include "net/models/Model.h"
#include "net/proto/PlayProto.h"
#include "net/proto/TableProto.h"

/// The table that the player sits at or watches: who is there, in which seat, and the record of its board.
/// A look-up gives null when there is no such player, and its pointer is good until the table next changes.
class GameInfoModel : public Model<GameInfoModel>, public DealRecorder {
public:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;
    using Players = std::vector<TPlayerInfo>;

    /// The uin -1: nobody.
    static constexpr uint32_t kNoUin = tagUSERINFO::kNobody;

    // What the server says: GameInfoModelEvents.cpp. Each posts the app message that goes with it.

    /// A refusal empties the map of the seats, and leaves the stored answer as it was.
    void onResponseSitDown(const TarenZoneProto::TResponseSitDown& answer);
    void onResponseMyReady(const TarenZoneProto::TResponseReady& answer);
    void onGameEvent(const TarenPlayProto::TGameEvent& event);
    /// Throws VyxDecodeException, with nothing changed, when the payload is damaged.
    void onRoomEvent(const TarenPlayProto::TRoomEvent& event);
    /// Seats a player of the in-app table server, who is playing from the start.
    void AddPlayer(SeatId seat, TPlayerInfo player);
    /// Announces that I have stood up. It clears nothing: the table scene does, when it hears.
    void clearMyAllinfo();

    // The local table, of the in-app server. While it is open, nothing that the game server says of a table
    // changes the model or is announced, and neither is my standing up.

    /// Starts from a clean table with me at seat 0, in place of any other. The host only names the table.
    void openLocalTable(const void* host);
    /// Leaves a clean table. Nothing happens to an online one.
    void closeLocalTable();
    bool isLocalTable() const { return m_localHost != nullptr; }
    bool isLocalTableOf(const void* host) const { return isLocalTable() && m_localHost == host; }

    // The table and its seats.

    /// The last sit-down answer that seated me, with the players and the viewers kept up to date.
    TarenZoneProto::TResponseSitDown getSitDownInfo() const { return m_table; }
    /// Forgets the table and all who are at it. My seat is 0 again.
    void clearAllInfo();
    /// Another account has logged in: no table, board or friend to follow of the last one is left. A table
    /// of the game's own server stays.
    void forgetAccount();

    int16_t getRoomID() const { return m_table.nRoomID; }
    int16_t getTableID() const { return m_table.nTableID; }
    /// From 100 on when I look on.
    int getMySeat() const { return m_table.nSeatID; }
    /// The seat at the bottom of the screen: mine, or the watched one when I look on. It is not one of the
    /// four when the watched friend is not at the table, or when I have stopped looking on.
    int getReferenceSeat() const;
    /// One of the four views, whatever the number.
    ViewId switchSeatidtoViewid(int seat) const;
    /// kNoSeat when no seat is known for the player.
    SeatId getSeatidBuUserid(uint32_t uin) const;
    /// kNoUin when nobody is known for the seat.
    uint32_t getUseridBySeatid(int seat) const { return isSeat(seat) ? m_uinBySeat[seat] : kNoUin; }

    // The seated players and the viewers.

    const Players& getPlayerInfos() const { return m_table.vecPlayerInfos; }
    const TPlayerInfo* getPlayerInfo(uint32_t uin) const;
    const TPlayerInfo* getOtherPlayerInfoByUserid(uint32_t uin) const { return getPlayerInfo(uin); }
    const TPlayerInfo* getMyPlayerInfo() const;
    /// The first seated player who is not me.
    const TPlayerInfo* getOtherPlayerInfo() const;
    /// That player's uin, or 0.
    uint32_t getOtherUin() const;
    /// The last player who left the table or was removed from it.
    const TPlayerInfo* getKickedPlayerInfo() const { return m_kickedPlayer ? &*m_kickedPlayer : nullptr; }
    void updateKickedPlayerInfos(const TPlayerInfo& player) { m_kickedPlayer = player; }
    void removePlayerbyUin(uint32_t uin);

    /// The lookers panel sets their mute marks here.
    Players& getViewerInfos() { return m_table.vecViewerInfos; }
    const TPlayerInfo* getViewerInfo(uint32_t uin) const;
    void removeViewerbyUin(uint32_t uin);

    // Their status. Nothing happens to a player who is not seated.

    bool isInGame() const;
    /// Of every seated player.
    void setCurrentStatus(TarenCommProto::E_PLAYER_STATUS status);
    void setMyReady();
    void setOtherReady(uint32_t uin) { setStatus(uin, TarenCommProto::PLAYER_STATUS_READY); }
    void setMyOffline();
    void setOtherOffline(uint32_t uin) { setStatus(uin, TarenCommProto::PLAYER_STATUS_OFFLINE); }

    // The players of the running board, one to a seat. They are remembered after they leave the table.

    void AddPlayingPlayer(const TPlayerInfo& player);
    const Players& getplayingPlayerInfos() const { return m_playingPlayers; }
    /// With no such player, an empty record of kNoUin and kNoSeat.
    TPlayerInfo getPlayingPlayerInfoByseatid(int seat) const;
    TPlayerInfo getPlayingPlayerInfo(uint32_t uin) const;
    void clearPlayingPlayer() { m_playingPlayers.clear(); }

    /// The finished tricks of the running board.
    int getRoundNumber() const { return m_roundNumber; }
    void addRoundNumber() { ++m_roundNumber; }
    void resetRoundNumber() { m_roundNumber = 0; }

    /// What was typed into the chat panel and not yet sent.
    const std::string& getChatContent() const { return m_chatContent; }
    void setChatContent(std::string text) { m_chatContent = std::move(text); }

    /// The password of friend tables, which is a deployment setting.
    static const std::string& INVITE_PASSWORD();
    /// The text that invites a friend to this table; InviteModel reads it.
    std::string genInviteJoinString() const;

    // What nothing uses: legacy/GameInfoModelSpares.cpp.

    void AddSelfInfo(SeatId seat, const TPlayerInfo& player) { seatLocalPlayer(seat, player); }
    const TarenPlayProto::TNotifyPlayerAdd* getPlayerAddInfo(uint32_t uin) const;
    void removePlayerAdd(const TarenPlayProto::TNotifyPlayerAdd& notice);
    void removePlayer(const TPlayerInfo& player);
    void removeViewer(const TPlayerInfo& viewer);
    void removePlayingPlay(const TPlayerInfo& player);
    void updatePlayerInfos(const TPlayerInfo&) {}
    void setCurrentOrder() { setCurrentStatus(TarenCommProto::PLAYER_STATUS_PLAYING); }
    uint32_t getMyViewerUin() const { return 0; }
    int getMyViewerOpenPlatType() const { return 0; }
    std::string genInviteLookString() const { return {}; }

    /// The friend whose table I join or watch; 0 or kNoUin when there is none.
    uint32_t followedUin = 0;
    /// The table scene is only looking on, so cards and calls take no touches.
    bool isWatching = false;
    // The running board has been shared with a friend, or to the circle.
    bool isFriendShared = false;
    bool isCircleShared = false;

private:
    /// Forgets all about the table, and takes its app messages out of the queue.
    void startAfresh();
    void onJoined(int seat, const TarenPlayProto::TNotifyPlayerAdd& notice);
    void onLeft(int seat, uint32_t uin);
    void onPlayerLeft(uint32_t uin);
    void onViewerLeft(int seat, uint32_t uin);
    void onRemoved(const TarenPlayProto::TNotifyPlayerRemoved& notice);
    void onOffline(const TarenPlayProto::TNotifySeat& notice);
    void onReady(const TarenPlayProto::TNotifySeat& notice);
    void seatLocalPlayer(SeatId seat, const TPlayerInfo& player);
    void setStatus(uint32_t uin, TarenCommProto::E_PLAYER_STATUS status);

    const void* m_localHost = nullptr;
    TarenZoneProto::TResponseSitDown m_table;
    std::array<uint32_t, kSeatCount> m_uinBySeat = {kNoUin, kNoUin, kNoUin, kNoUin};
    int m_watchedSeat = 0;
    std::vector<TarenPlayProto::TNotifyPlayerAdd> m_joinNotices;
    std::optional<TPlayerInfo> m_kickedPlayer;
    Players m_playingPlayers;
    int m_roundNumber = 0;
    std::string m_chatContent;
};
