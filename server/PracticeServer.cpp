/*
 * Runs the server in steps: each one accepts connections, advances tables and contests, reads and
 * serves every link, flushes the answers and only then removes links that have ended. A payload is
 * opened with the key of its link's session and goes to the first part that handles its command.
 * Answers come back through the outbox to one function, which seals them for the receiving link.
 */
#include "server/PracticeServer.h"

#include <poll.h>
#include <unistd.h>

#include <vector>

namespace practice {

// Gives the parts a way to answer without knowing the server. A link id that is no longer in the
// map is passed over.
class PracticeServer::LinkOutbox : public Outbox {
public:
    explicit LinkOutbox(PracticeServer& server) : m_server(server) {}

    void answer(Link::Id link, Answer answer) override { m_server.answer(link, std::move(answer)); }
    void closeAfterSending(Link::Id link) override {
        const auto found = m_server.m_links.find(link);
        if (found != m_server.m_links.end()) found->second->closeAfterSending();
    }

private:
    PracticeServer& m_server;
};

// Members are built in the order of their declaration, and later ones take references to earlier
// ones. The outbox exists before m_links does, so no part may answer from its constructor.
PracticeServer::PracticeServer(const Options& options)
    : m_accounts(options.dataFolder),
      m_contestRecords(options.dataFolder),
      m_http(options.httpPort, options.dataFolder, m_controls),
      m_listener(options.port),
      m_outbox(std::make_unique<LinkOutbox>(*this)),
      m_sessions(m_accounts, m_controls, *m_outbox),
      m_lobby(m_accounts, m_contestRecords, m_controls, *m_outbox, m_http.base()),
      m_tables(m_accounts, m_sessions, m_lobby, *m_outbox, m_http.base(), options.seed),
      m_contests(m_accounts, m_contestRecords, m_sessions, m_lobby, m_tables, *m_outbox, m_http.base(),
                 options.started),
      m_social(m_accounts, m_sessions, m_contests, *m_outbox, m_http.base(), options.dataFolder,
               options.started.value_or(std::chrono::system_clock::now())) {
    // Set afterwards because each needs the other: the sessions are built first, and the contests
    // take them by reference.
    m_sessions.setWhereabouts(m_contests);
}

// Defined here, where LinkOutbox is complete, as the unique_ptr needs that to delete it.
PracticeServer::~PracticeServer() = default;

void PracticeServer::step(Millis now) {
    acceptAll(now);
    m_tables.step(now);
    m_contests.step(now);
    for (auto& [id, link] : m_links) {
        link->receive(now);
        serve(*link);
    }
    // A player who left a contest table has ended its round for the others, who hear of it at once.
    m_contests.step(now);
    // A request on one link may have something to say to any other.
    for (auto& [id, link] : m_links) link->flush();

    std::vector<uint32_t> gone;
    std::erase_if(m_links, [&](const auto& entry) {
        const Link& link = *entry.second;
        const bool ends = link.isDone() || now - link.lastHeard() > kSilenceLimit;
        if (!ends) return false;
        // The user id must be read before forget ends the session.
        if (const Session* session = m_sessions.find(link.id())) gone.push_back(session->uin);
        m_sessions.forget(link.id());
        return true;
    });
    // A player who logged in again elsewhere has not gone.
    for (const uint32_t uin : gone) {
        // Asked only after all ended links are forgotten, so that none of them counts as the
        // player's present link.
        if (!m_sessions.linkOf(uin)) m_tables.linkLost(uin);
    }
}

void PracticeServer::acceptAll(Millis now) {
    for (int socket; (socket = m_listener.accept()) >= 0;) {
        // Accepted and closed at once: left waiting, the connection would make every poll return
        // immediately.
        if (m_links.size() >= kMostLinks) {
            ::close(socket);
            continue;
        }
        // Ids only count up, so a late answer to a closed link cannot reach a newer one.
        const Link::Id id = m_nextLink++;
        m_links.emplace(id, std::make_unique<Link>(socket, id, now));
    }
}

void PracticeServer::serve(Link& link) {
    while (const std::optional<std::string> payload = link.takePayload()) {
        // Looked up again for each payload, since the request before it may have changed the
        // link's session and with it the key.
        const Session* session = m_sessions.find(link.id());
        const std::optional<Request> request = openRequest(*payload, session ? session->key : std::string());
        // A client that sends what is no request is dropped: it would not understand the answers either.
        if (!request) return link.drop();
        try {
            if (Sessions::handles(request->command())) {
                m_sessions.handle(link.id(), *request);
            } else if (Lobby::handles(request->command())) {
                m_lobby.handle(link.id(), *request, session);
            } else if (Tables::handles(request->command())) {
                // Without a session the request is passed over in silence and the link stays open;
                // the contests do the same.
                if (session) m_tables.handle(link.id(), *request, *session);
            } else if (Contests::handles(request->command())) {
                if (session) m_contests.handle(link.id(), *request, *session);
            } else if (Social::handles(request->command())) {
                m_social.handle(link.id(), *request, session);
            }
        } catch (const kesh::VyxException&) {
            return link.drop();
        }
    }
}

void PracticeServer::answer(Link::Id id, Answer answer) {
    const auto found = m_links.find(id);
    if (found == m_links.end()) return;
    const Session* session = m_sessions.find(id);
    // A failure set through the controls replaces the body but keeps the command. Login answers
    // are exempt.
    if (session && answer.command != SVRCMD_LOGIN) {
        if (const std::optional<int32_t> failure = m_controls.takeFailure(session->openId)) {
            answer = {answer.command, {}, *failure};
        }
    }
    found->second->send(
        sealAnswer(answer, session ? session->uin : 0, session ? session->key : std::string()));
}

void PracticeServer::waitForWork(Millis most) const {
    std::vector<pollfd> sockets{{m_listener.socket(), POLLIN, 0}};
    for (const auto& [id, link] : m_links) {
        // POLLOUT is asked for only when something is unsent; a socket is nearly always writable,
        // and the wait would end at once.
        sockets.push_back(
            {link->socket(), static_cast<short>(POLLIN | (link->hasUnsent() ? POLLOUT : 0)), 0});
    }
    ::poll(sockets.data(), sockets.size(), static_cast<int>(most.count()));
}

}  // namespace practice
