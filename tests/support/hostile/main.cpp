// hostile-relay: stands between games and a practice server, and while it rages it misbehaves as a server
// might: frames cut in the middle with the link closed, frames with a byte of their length, command or body
// changed, frames held back and sent after later ones or sent twice, and messages of its own, well framed
// and enciphered, that carry any field values. What the games send goes to the server as it is.
//
//     hostile-relay --server PORT [--seed N]
//
// The first line it prints names its port. It reads one command a line from standard input and answers each
// with one line:
//
//     rage SEED lobby|table   misbehave from now on, choosing by that seed; "ok"
//     calm                    pass everything on again, the frames held back first; "ok"
//     stats                   what it has done so far, as "name=count" pairs
//     last                    what it did to the last frames, a line each, then "end"
//     host ZONE PLAYER PASSWORD
//                             practice account PLAYER sits at a new table of that zone with that password and
//                             stays there; "hosted UIN ROOM TABLE", or "error WHY"
//     cut                     closes every link; "ok N"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "net/proto/LoginProto.h"
#include "net/proto/TableProto.h"
#include "net/session/SessionKey.h"
#include "net/tcp/Frames.h"
#include "support/hostile/Forgery.h"
#include "util/CCrypt.h"

namespace {

using namespace hostile;
using Clock = std::chrono::steady_clock;
using TarenCommProto::TPackage;

// The "last" command can show no more lines than this. Older notes drop out as new ones come.
constexpr std::size_t kNotesKept = 60;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Connects while the socket still blocks, so the result is known on return, and only then makes it
// non-blocking. The caller owns the descriptor; -1 means there is no connection.
int connectTo(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // A socket that could not be made is caught here too, as connecting descriptor -1 fails.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Small frames leave at once and do not wait to be merged, so the timing seen by the games
    // stays close to that of the relay.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

/// Reads what has come; false once the peer has closed or the socket failed.
bool receive(int fd, std::string& into) {
    // Reads until the socket is empty, which is why the descriptor must be non-blocking: on a
    // blocking one the last recv would stop the whole relay.
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
        if (count > 0) {
            into.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        // Bytes read earlier in this call are already in `into`, so the caller can still use what
        // came before the close.
        if (count == 0) return false;
        // Nothing more for now, or a signal got in between. The next round of the loop tries
        // again.
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

/// Sends what it can of the pending bytes; false once the socket failed.
bool flush(int fd, std::string& pending) {
    while (!pending.empty()) {
        // Without MSG_NOSIGNAL a peer that has closed would end the whole process with SIGPIPE.
        // The socket may take just a part, and the rest stays pending in order.
        const ssize_t count = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        pending.erase(0, static_cast<std::size_t>(count));
    }
    return true;
}

// The frame must include its header, which is skipped here. Callers note a frame that does not
// decode as command -1.
std::optional<TPackage> packageOf(std::string_view frame) {
    try {
        return kesh::decode<TPackage>(frame.substr(kFrameHeaderSize));
    } catch (const kesh::VyxException&) {
        return std::nullopt;
    }
}

// A payload that makeFrame() refuses gives an empty string, so appending the result to a queue
// then adds nothing.
std::string framed(const kesh::Bytes& payload) {
    return makeFrame({payload.data(), payload.size()}).value_or(std::string());
}

/// The session key that a login answer brings, if it brings one.
std::optional<std::pair<uint32_t, std::string>> sessionOf(const TPackage& package) {
    if (package.stMsg.stHead.iCmd != SVRCMD_LOGIN || package.stMsg.stHead.iResult != SVR_RESULT_OK)
        return std::nullopt;
    try {
        // Read without deciphering, as the session key is what this answer brings.
        const auto answer = kesh::decode<TarenZoneProto::TResponseLogin>(package.stMsg.vecBody);
        if (answer.iResultID != SVR_RESULT_OK) return std::nullopt;
        const kesh::Bytes sealed(answer.sEncryptKey.begin(), answer.sEncryptKey.end());
        // The key comes sealed under a second key derived from the account number in the same
        // answer, so the relay can open it as the game does.
        const auto key = CCrypt::decryptWhole(sealed, sessionKeySeal(answer.uUin));
        // A key of the wrong length counts as no key, and the link then stays untouched by the
        // misbehaviour.
        if (!key || key->size() != CCrypt::kKeySize) return std::nullopt;
        return std::pair{answer.uUin, std::string(key->begin(), key->end())};
    } catch (const kesh::VyxException&) {
        return std::nullopt;
    }
}

/// One game's link: the game on the near side, the server on the far one.
struct Link {
    int id = 0;
    int nearFd = -1;
    int farFd = -1;
    // Bytes that wait for the socket. Methods append to these queues, and carry() flushes them
    // once a round.
    std::string toNear;
    std::string toFar;
    FrameBuffer fromNear;
    FrameBuffer fromFar;
    uint32_t uin = 0;
    // Empty until a login answer has passed. While it is empty, frames go through unchanged and
    // nothing is forged on this link.
    std::string key;
    /// Frames held back, with how many later frames go before each.
    std::deque<std::pair<std::string, int>> held;
    // Marks the link for removal. The sockets are closed in one place, in run(), so the list does
    // not change while other code walks through it.
    bool closing = false;
};

/// A practice account of the relay's own, that sits at a table and stays.
struct Host {
    // -1 while there is no host. serveHost() then has nothing to do.
    int fd = -1;
    std::string openId;
    std::string token;
    int16_t zone = 0;
    std::string password;
    std::string received;
    FrameBuffer frames;
    std::string pending;
    uint32_t uin = 0;
    std::string key;
    bool seated = false;
    Clock::time_point started;
    Clock::time_point lastBeat;

    // Queues the request; serveHost() sends it in a later step. The fields `uin` and `key` must be
    // set first for whatever comes after the login.
    void request(SvrCmdId command, const kesh::Structure auto& body) {
        TPackage package{.uUin = uin, .sOpenID = openId};
        package.stMsg.stHead.iCmd = command;
        package.stMsg.vecBody = kesh::encode(body);
        // Login and heartbeat go plain even when there is a key. Everything else is enciphered as
        // soon as the key is known.
        if (!key.empty() && command != SVRCMD_LOGIN && command != SVRCMD_HELLO) {
            if (auto sealed = CCrypt::encryptWhole(package.stMsg.vecBody, key)) {
                package.stMsg.vecBody = std::move(*sealed);
                package.iFlags = TPackage::kEncrypted;
            }
        }
        pending += framed(kesh::encode(package));
    }
};

// Carries all links in one thread around a single poll loop, so nothing here needs a lock, and
// nothing here may block for long. Each round takes new games and commands, then moves the bytes
// of every link, drops the links marked as closing, forges when it is due, and last looks after
// the host. Server frames go through onServerFrame(), which may damage them while m_raging is set;
// game frames do not. All random choices come from the one m_chance, so the order in which frames
// arrive decides which frame meets which choice.
class Relay {
public:
    Relay(uint16_t serverPort, uint64_t seed) : m_serverPort(serverPort), m_chance(seed) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // The port stays 0, so the system picks a free one, and getsockname reads it back below.
        // The loopback address keeps other machines out.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 16) != 0)
            throw std::runtime_error("cannot listen");
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }

    uint16_t port() const { return m_port; }

    /// Until standard input ends.
    void run() {
        std::string input;
        for (;;) {
            // The first two places are fixed, as they are looked up by index below. The entries
            // after them just wake the poll: carry() and serveHost() try their sockets in every
            // round, whatever the poll reports.
            std::vector<pollfd> polled{{m_listener, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
            for (const Link& link : m_links) {
                // POLLOUT is asked for only when bytes wait. A socket is nearly always writable,
                // so asking without need would make the poll return at once and the loop spin. The
                // timeout of 10 ms keeps forgeries and heartbeats going on quiet links.
                polled.push_back(
                    {link.nearFd, static_cast<short>(POLLIN | (link.toNear.empty() ? 0 : POLLOUT)), 0});
                polled.push_back(
                    {link.farFd, static_cast<short>(POLLIN | (link.toFar.empty() ? 0 : POLLOUT)), 0});
            }
            if (m_host.fd >= 0)
                polled.push_back(
                    {m_host.fd, static_cast<short>(POLLIN | (m_host.pending.empty() ? 0 : POLLOUT)), 0});
            ::poll(polled.data(), polled.size(), 10);

            if (polled[0].revents & POLLIN) accept();
            // A closed pipe may report POLLHUP without POLLIN. The read then gives 0, which ends
            // the run.
            if (polled[1].revents & (POLLIN | POLLHUP)) {
                char buffer[4096];
                const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (count <= 0) return;
                input.append(buffer, static_cast<std::size_t>(count));
                // One read may bring several commands or part of one. An unfinished line stays in
                // `input` until its end arrives.
                for (std::size_t end; (end = input.find('\n')) != std::string::npos;) {
                    command(input.substr(0, end));
                    input.erase(0, end + 1);
                }
            }
            for (Link& link : m_links) carry(link);
            // After carry(), so a closing link has had one more try at sending, and before the
            // forging, which thus meets no link that is gone.
            m_links.remove_if([this](Link& link) {
                if (!link.closing) return false;
                ::close(link.nearFd);
                ::close(link.farFd);
                return true;
            });
            if (m_raging) forgeWhenDue();
            serveHost();
        }
    }

private:
    void accept() {
        const int nearFd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (nearFd < 0) return;
        // The far side is connected before the link exists. With no server to reach, the game is
        // simply disconnected.
        const int farFd = connectTo(m_serverPort);
        if (farFd < 0) {
            ::close(nearFd);
            return;
        }
        const int on = 1;
        ::setsockopt(nearFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The count of links so far doubles as the number of this one, so the first link is 1 and
        // numbers are not used twice.
        m_links.push_back({.id = ++m_figures["links"], .nearFd = nearFd, .farFd = farFd});
    }

    void carry(Link& link) {
        std::string fromGame;
        // What arrived before the close is still handled below and flushed at the end.
        if (!receive(link.nearFd, fromGame)) link.closing = true;
        link.fromNear.append(fromGame);
        // Bytes are passed on in whole frames, and an incomplete one waits in the buffer for its
        // rest.
        while (auto frame = link.fromNear.takeFrame()) {
            const std::optional<TPackage> package = packageOf(*frame);
            // Heartbeats would crowd out all else.
            if (!package || package->stMsg.stHead.iCmd != SVRCMD_HELLO)
                note(link, "game " + std::to_string(package ? package->stMsg.stHead.iCmd : -1) + ", " +
                               std::to_string(frame->size()) + " bytes");
            link.toFar += *frame;
        }
        // Once the buffer can no longer find frames in the stream, its bytes go on as they are, so
        // the other side meets the same broken stream.
        if (link.fromNear.isBroken()) link.toFar += link.fromNear.takeAll();
        std::string fromServer;
        if (!receive(link.farFd, fromServer)) link.closing = true;
        link.fromFar.append(fromServer);
        while (auto frame = link.fromFar.takeFrame()) onServerFrame(link, std::move(*frame));
        if (link.fromFar.isBroken()) link.toNear += link.fromFar.takeAll();
        // Flushing comes last, so whatever this round has queued in either direction can leave at
        // once.
        if (!flush(link.farFd, link.toFar) || !flush(link.nearFd, link.toNear)) link.closing = true;
    }

    void note(const Link& link, const std::string& what) {
        // The time is in seconds since the relay started: 1.25 seconds on link 3 gives "   1.250
        // link 3: ".
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%8.3f link %d: ", secondsSince(m_started), link.id);
        m_notes.push_back(stamp + what);
        if (m_notes.size() > kNotesKept) m_notes.pop_front();
    }

    // Decides the fate of one frame from the server. A login answer passes and sets the key;
    // without rage or key the frame passes as well; otherwise one draw chooses among the kinds of
    // damage.
    void onServerFrame(Link& link, std::string frame) {
        ++m_figures["frames"];
        // Decoded before anything is changed, so the notes name the command that the server really
        // sent.
        const std::optional<TPackage> package = packageOf(frame);
        const int command = package ? package->stMsg.stHead.iCmd : -1;
        std::string what =
            "server " + std::to_string(command) + ", " + std::to_string(frame.size()) + " bytes";
        if (package) {
            if (auto session = sessionOf(*package)) {
                // The number and the key change together. Later forgeries and body changes on this
                // link use them, so a new login replaces both.
                std::tie(link.uin, link.key) = *session;
                // The login answer goes as it is: without its key nothing else would reach the game.
                note(link, what + ", login answer passed");
                return send(link, std::move(frame));
            }
        }
        if (!m_raging || link.key.empty()) {
            // Heartbeats are left out of the notes here, as they would push everything else out of
            // the list.
            if (command != SVRCMD_HELLO) note(link, what);
            return send(link, std::move(frame));
        }
        // Of 40 draws, 16 lead to damage or a change of order, and the other 24 pass the frame on.
        // A frame that does not decode also passes unchanged on draws 6 to 10, which need its
        // package.
        switch (m_chance.below(40)) {
            case 0: {
                ++m_figures["cut"];
                // At least one byte goes out and at least one is missing: a frame of 10 bytes is
                // cut to between 1 and 9.
                const std::size_t kept = 1 + m_chance.below(frame.size() - 1);
                note(link, what + ", cut after " + std::to_string(kept) + " bytes and the link closed");
                link.toNear += frame.substr(0, kept);
                flush(link.nearFd, link.toNear);
                link.closing = true;
                return;
            }
            case 1:
            case 2: {
                ++m_figures["length"];
                // Just the header is touched. With another length the game takes too few or too
                // many bytes as this frame and looks for the next one in the wrong place.
                const std::size_t at = m_chance.below(kFrameHeaderSize);
                frame[at] = static_cast<char>(m_chance.bits());
                note(link, what + ", length byte " + std::to_string(at) + " changed");
                return send(link, std::move(frame));
            }
            case 3:
            case 4:
            case 5: {
                ++m_figures["bytes"];
                // The header is spared, so the frame keeps its borders and the damage reaches the
                // decoder. The XOR value runs from 1 to 255, never 0, so each flip alters the byte
                // it hits.
                const std::size_t flips = 1 + m_chance.below(4);
                for (std::size_t i = 0; i < flips; ++i)
                    frame[kFrameHeaderSize + m_chance.below(frame.size() - kFrameHeaderSize)] ^=
                        static_cast<char>(1 + m_chance.below(255));
                note(link, what + ", " + std::to_string(flips) + " bytes flipped");
                return send(link, std::move(frame));
            }
            case 6:
            case 7:
                if (package) return send(link, changeCommand(link, *package, what));
                break;
            case 8:
            case 9:
            case 10:
                if (package) return send(link, changeBody(link, *package, what));
                break;
            case 11:
            case 12:
            case 13: {
                ++m_figures["held"];
                const int later = 1 + static_cast<int>(m_chance.below(3));
                note(link, what + ", held back for " + std::to_string(later) + " later frames");
                // The frame leaves through send() after 1 to 3 later frames, or on "calm". If no
                // more frames come from the server, it stays here.
                link.held.emplace_back(std::move(frame), later);
                return;
            }
            case 14:
            case 15:
                ++m_figures["doubled"];
                note(link, what + ", sent twice");
                // Both copies go through send(), so they count as two later frames for those held
                // back.
                send(link, frame);
                return send(link, std::move(frame));
            default: break;
        }
        note(link, what);
        send(link, std::move(frame));
    }

    // The body stays as it was, still enciphered where it was, so the game deciphers it without
    // trouble and hands it to the reader of another command.
    std::string changeCommand(Link& link, TPackage package, const std::string& what) {
        ++m_figures["command"];
        constexpr std::array<int32_t, 8> kOthers{
            SVRCMD_GAME_EVENT, SVRCMD_ROOM_EVENT,  SVRCMD_SIT_DOWN,       SVRCMD_TALK_ON_TABLE,
            SVRCMD_USER_INFO,  SVRCMD_GET_FRIENDS, SVRCMD_CONTEST_DETAIL, SVRCMD_GAME_RESULT_INFO};
        package.stMsg.stHead.iCmd = static_cast<SvrCmdId>(
            m_chance.oneIn(3) ? m_chance.integer<int32_t>() : kOthers[m_chance.below(kOthers.size())]);
        note(link, what + ", command made " + std::to_string(package.stMsg.stHead.iCmd));
        return framed(kesh::encode(package));
    }

    /// The body deciphered, changed, and enciphered again, so that it reaches the command's reader.
    std::string changeBody(Link& link, TPackage package, const std::string& what) {
        ++m_figures["body"];
        kesh::Bytes& body = package.stMsg.vecBody;
        const bool sealed = package.iFlags & TPackage::kEncrypted;
        // If deciphering fails, the bytes are changed as they came.
        if (sealed) body = CCrypt::decryptWhole(body, link.key).value_or(body);
        std::string how;
        switch (m_chance.below(4)) {
            case 0:
                // The new length runs from 0 to the full size, so the body may also stay whole.
                body.resize(m_chance.below(body.size() + 1));
                how = "cut to " + std::to_string(body.size()) + " bytes";
                break;
            case 1: {
                const kesh::Bytes tail = m_chance.bytes(64);
                // The "+ 1" lets the bytes also go in behind the last one. The tail has 0 to 64
                // bytes.
                body.insert(body.begin() + static_cast<long>(m_chance.below(body.size() + 1)), tail.begin(),
                            tail.end());
                how = std::to_string(tail.size()) + " bytes put in";
                break;
            }
            default:
                // An empty body has no byte to change, and below(0) would give index 0, past its
                // end.
                if (!body.empty()) {
                    for (std::size_t i = 1 + m_chance.below(3); i > 0; --i)
                        body[m_chance.below(body.size())] = static_cast<char>(m_chance.bits());
                }
                how = "bytes changed";
                break;
        }
        if (sealed) body = CCrypt::encryptWhole(body, link.key).value_or(body);
        note(link, what + ", body " + how);
        return framed(kesh::encode(package));
    }

    /// Sends the frame, and then each frame held back whose turn has come.
    void send(Link& link, std::string frame) {
        // Frames held back go out in the order they were held, as only the front is looked at.
        // With counts of 3 and 1, one later frame makes them 2 and 0 and neither leaves; after the
        // third they are 0 and -2 and both go.
        link.toNear += frame;
        for (auto& [heldFrame, later] : link.held) --later;
        while (!link.held.empty() && link.held.front().second <= 0) {
            link.toNear += link.held.front().first;
            link.held.pop_front();
        }
    }

    // Forges at most one message for each link at a time, then sets the next moment for all links
    // together.
    void forgeWhenDue() {
        if (Clock::now() < m_nextForgery) return;
        // The gap is 20 to 269 ms. It is drawn even when no link can take a message, so waiting
        // links use up choices too.
        m_nextForgery = Clock::now() + std::chrono::milliseconds(20 + m_chance.below(250));
        for (Link& link : m_links) {
            // Without the key the body could not be enciphered for this game.
            if (link.key.empty() || link.closing) continue;
            // At "table", five messages in six are table messages. With any other word the two
            // kinds come equally often.
            const bool table = m_place == "table" ? !m_chance.oneIn(6) : m_chance.oneIn(2);
            const Forged forged = table ? forgeTableMessage(m_chance) : forgeLobbyMessage(m_chance);
            const std::string payload = sealForged(forged, link.uin, link.key, m_chance);
            const std::optional<std::string> frame = makeFrame(payload);
            if (!frame) continue;
            ++m_figures["forged"];
            note(link, "forged " + std::to_string(forged.command) + ", " + forged.note + ", " +
                           std::to_string(frame->size()) + " bytes");
            // Put straight into the queue and not through send(), so forged frames do not bring
            // the frames held back any closer.
            link.toNear += *frame;
        }
    }

    void command(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "rage") {
            uint64_t seed = 0;
            // A missing place leaves the last one in force, which is "table" at the start.
            words >> seed >> m_place;
            // Starts the row of choices afresh, so the same seed draws the same numbers whatever
            // happened before.
            m_chance.reseed(seed);
            m_raging = true;
            answer("ok");
        } else if (verb == "calm") {
            m_raging = false;
            for (Link& link : m_links) {
                // Released in the order they were held, whatever their counts say, and ahead of
                // frames that come later.
                for (auto& [frame, later] : link.held) link.toNear += frame;
                link.held.clear();
            }
            answer("ok");
        } else if (verb == "stats") {
            std::string figures;
            // The map sorts the names, and a figure appears once its event has happened for the
            // first time.
            for (const auto& [name, count] : m_figures) figures += name + "=" + std::to_string(count) + " ";
            answer(figures);
        } else if (verb == "last") {
            for (const std::string& seen : m_notes) std::cout << seen << '\n';
            answer("end");
        } else if (verb == "cut") {
            // Only marks the links; run() closes them later in the same round. The host has a
            // connection of its own and keeps its seat.
            for (Link& link : m_links) link.closing = true;
            answer("ok " + std::to_string(m_links.size()));
        } else if (verb == "host") {
            host(words);
        } else {
            answer("error unknown command " + verb);
        }
    }

    // Gives no answer yet when the server can be reached. The line follows from serveHost(), once
    // the seat is taken or refused, so the loop keeps serving the links meanwhile.
    void host(std::istringstream& words) {
        int zone = 0;
        int player = 0;
        words >> zone >> player >> m_host.password;
        // There is one host at a time, and a new command gives up the seat of the one before.
        if (m_host.fd >= 0) ::close(m_host.fd);
        // A fresh Host clears the key, the buffers and the seat of the last one. It is built in
        // full before the assignment, so the password just read into m_host can still be copied.
        // The connection goes directly to the server, so nothing on it is tampered with.
        m_host = Host{.fd = connectTo(m_serverPort),
                      .openId = "player-" + std::to_string(player),
                      .token = "practice-" + std::to_string(player),
                      .zone = static_cast<int16_t>(zone),
                      .password = m_host.password,
                      .started = Clock::now(),
                      .lastBeat = Clock::now()};
        if (m_host.fd < 0) return answer("error no server");
        m_host.request(SVRCMD_LOGIN, TarenZoneProto::TRequestLogin{.iCode = TarenZoneProto::kLoginCode,
                                                                   .sAccessToken = m_host.token});
        m_hostAsked = true;
    }

    // Takes the host from login to seat one step a round. The login answer brings the key and
    // triggers the sit-down request, and the sit-down answer triggers the ready request and the
    // line for the "host" command.
    void serveHost() {
        if (m_host.fd < 0) return;
        if (!receive(m_host.fd, m_host.received) || !flush(m_host.fd, m_host.pending)) {
            ::close(m_host.fd);
            m_host.fd = -1;
            // A link lost after the answer is given up silently. An extra line would be taken for
            // the answer to some other command.
            if (m_hostAsked) answer("error the server closed the host's link");
            m_hostAsked = false;
            return;
        }
        m_host.frames.append(m_host.received);
        m_host.received.clear();
        while (auto frame = m_host.frames.takeFrame()) {
            std::optional<TPackage> package = packageOf(*frame);
            if (!package) continue;
            if (auto session = sessionOf(*package)) {
                // Must come before the request below, which is enciphered with this key.
                std::tie(m_host.uin, m_host.key) = *session;
                m_host.request(SVRCMD_SIT_DOWN,
                               TarenZoneProto::TRequestSitDown{.nAreaID = m_host.zone,
                                                               .nMode = TarenZoneProto::SIT_MODE_QUICK,
                                                               .sPassword = m_host.password});
                continue;
            }
            // Once seated, further sit-down answers are ignored, so the command is answered once.
            if (package->stMsg.stHead.iCmd != SVRCMD_SIT_DOWN || m_host.seated) continue;
            kesh::Bytes& body = package->stMsg.vecBody;
            if (package->iFlags & TPackage::kEncrypted)
                body = CCrypt::decryptWhole(body, m_host.key).value_or(body);
            try {
                const auto seat = kesh::decode<TarenZoneProto::TResponseSitDown>(body);
                if (seat.iResultID != SVR_RESULT_OK) {
                    answer("error sit-down result " + std::to_string(seat.iResultID));
                } else {
                    m_host.seated = true;
                    m_host.request(SVRCMD_READY, TarenCommProto::TNumber{});
                    answer("hosted " + std::to_string(m_host.uin) + " " + std::to_string(seat.nRoomID) + " " +
                           std::to_string(seat.nTableID));
                }
            } catch (const kesh::VyxException&) {
                answer("error the sit-down answer does not decode");
            }
            // Cleared for a seat, a refusal and an unreadable answer alike, as each of them has
            // just given its line.
            m_hostAsked = false;
        }
        // Counted from the command and not from the login, so the one who asked gets a line after
        // about ten seconds even if the server says nothing.
        if (m_hostAsked && secondsSince(m_host.started) > 10) {
            m_hostAsked = false;
            answer("error no sit-down answer");
        }
        // A heartbeat every second keeps the link, whatever the server's pace.
        if (!m_host.key.empty() && secondsSince(m_host.lastBeat) > 1) {
            m_host.lastBeat = Clock::now();
            m_host.request(SVRCMD_HELLO, TarenZoneProto::TRequestHello{});
        }
    }

    // Flushes each line, as the program that sent the command waits for it.
    static void answer(const std::string& line) { std::cout << line << std::endl; }

    uint16_t m_serverPort;
    uint16_t m_port = 0;
    int m_listener = -1;
    std::list<Link> m_links;
    // Shared by all links and by the forging, so "rage" reseeds everything at once.
    Chance m_chance;
    bool m_raging = false;
    std::string m_place = "table";
    // Starts at the clock's epoch, so the first forgery is due as soon as the rage begins.
    Clock::time_point m_nextForgery;
    Clock::time_point m_started = Clock::now();
    std::map<std::string, int> m_figures;
    std::deque<std::string> m_notes;
    Host m_host;
    // True while a "host" command still waits for its line. It keeps the rule of one answer for
    // each command.
    bool m_hostAsked = false;
};

}  // namespace

int main(int argc, char** argv) {
    int serverPort = 0;
    uint64_t seed = 1;
    // Options come in pairs of name and value. A last name without a value is ignored, and so is a
    // pair with an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--server") serverPort = std::atoi(argv[i + 1]);
        if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    // atoi gives 0 for text that is no number, so a port that cannot be read ends here as well.
    if (serverPort <= 0) {
        std::cerr << "usage: hostile-relay --server PORT [--seed N]\n";
        return 2;
    }
    try {
        Relay relay(static_cast<uint16_t>(serverPort), seed);
        std::cout << "hostile-relay: 127.0.0.1:" << relay.port() << std::endl;
        relay.run();
    } catch (const std::exception& failure) {
        std::cerr << "hostile-relay: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
