#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "server/AccountStore.h"
#include "server/ContestRecords.h"
#include "server/Contests.h"
#include "server/Controls.h"
#include "server/HttpSide.h"
#include "server/Link.h"
#include "server/Lobby.h"
#include "server/Outbox.h"
#include "server/Sessions.h"
#include "server/Social.h"
#include "server/Tables.h"

namespace practice {

/// The practice server, whole: the game-server port and the HTTP port, both on 127.0.0.1, and the data
/// folder.
///
/// It has no clock of its own. Whoever runs it calls `step` often, with the time of whatever clock it goes
/// by; `step` never waits. HTTP runs on a thread of its own, in real time.
class PracticeServer {
public:
    struct Options {
        uint16_t port = 0;      ///< the game server's; 0 picks a free one
        uint16_t httpPort = 0;  ///< 0 picks a free one
        std::filesystem::path dataFolder;
        /// Makes the deals, seats and dealers repeat; 0 draws them afresh each time.
        uint32_t seed = 0;
        /// The wall-clock time for which `step` is given 0, by which the contests are dated and their results
        /// stamped; unset, they go by the present.
        std::optional<std::chrono::system_clock::time_point> started;
    };

    /// A link on which nothing has come for this long is dropped. The client says something every 10 s.
    static constexpr Millis kSilenceLimit{90'000};
    /// Connections beyond this many are closed at once.
    static constexpr std::size_t kMostLinks = 256;

    /// Throws std::runtime_error when a port cannot be had or the accounts cannot be read.
    explicit PracticeServer(const Options& options);
    ~PracticeServer();
    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;

    uint16_t port() const { return m_listener.port(); }
    uint16_t httpPort() const { return m_http.port(); }
    Controls& controls() { return m_controls; }

    /// Takes new connections, reads, answers and writes all it can, and drops links that failed, misbehaved
    /// or fell silent: all without waiting. `now` only ever goes forward.
    void step(Millis now);
    /// Waits, in real time, until a socket has something for `step`, or the time is up.
    void waitForWork(Millis most) const;

    std::size_t linkCount() const { return m_links.size(); }
    /// Where the tables have each player.
    const Tables& tables() const { return m_tables; }
    const Contests& contests() const { return m_contests; }

private:
    class LinkOutbox;

    void acceptAll(Millis now);
    void serve(Link& link);
    void answer(Link::Id id, Answer answer);

    Controls m_controls;
    AccountStore m_accounts;
    ContestRecords m_contestRecords;
    HttpSide m_http;
    Listener m_listener;
    std::unique_ptr<LinkOutbox> m_outbox;
    Sessions m_sessions;
    Lobby m_lobby;
    Tables m_tables;
    Contests m_contests;
    Social m_social;
    std::map<Link::Id, std::unique_ptr<Link>> m_links;
    Link::Id m_nextLink = 1;
};

}  // namespace practice
