#pragma once

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "util/NetDataLoader.h"

/// The player's own head, nickname, points and medal at the top of the lobby.
class LobbyProfile : public NetDataLoaderDelegate {
public:
    /// Each widget may be null.
    LobbyProfile(engine::ImageView* head, engine::Text* nick, engine::Text* points, engine::ImageView* medal);

    /// Shows the player's own record, once the server has sent it.
    void setUserUserInfo();
    /// The name cut to fit; the uin where the name is empty.
    void setUserNick(unsigned int uin, const std::string& name);
    /// The points, and the medal of their level.
    void setUserPoints(int64_t points);
    void loadDefalutHead();
    void hideNick() const;

    void onNetDataLoader(const char* path, unsigned int tag) override;

private:
    engine::ImageView* m_head;
    engine::Text* m_nick;
    engine::Text* m_points;
    engine::ImageView* m_medal;
    NetDataLoader m_loader;
};
