#pragma once

#include <string>

#include "net/proto/CommProto.h"
#include "server/AccountStore.h"
#include "server/ContestRecords.h"
#include "server/Controls.h"
#include "server/Outbox.h"
#include "server/Sessions.h"

namespace practice {

/// The answers of the lobby: players' profiles, the areas and the resource texts.
class Lobby {
public:
    /// Head pictures and downloads are under `httpBase`, such as "http://127.0.0.1:8060".
    Lobby(const AccountStore& accounts, const ContestRecords& contests, const Controls& controls,
          Outbox& outbox, std::string httpBase)
        : m_accounts(accounts),
          m_contests(contests),
          m_controls(controls),
          m_outbox(outbox),
          m_httpBase(std::move(httpBase)) {}

    static bool handles(SvrCmdId command);
    /// Only resources are given to a link that has no session.
    void handle(Link::Id link, const Request& request, const Session* session);

    TarenCommProto::TPlayerInfo playerInfo(const Account& account) const;

private:
    void answerResource(Link::Id link, const Request& request);

    const AccountStore& m_accounts;
    const ContestRecords& m_contests;
    const Controls& m_controls;
    Outbox& m_outbox;
    std::string m_httpBase;
};

}  // namespace practice
