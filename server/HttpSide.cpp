/*
 * Serves pictures, takes in crash logs and feedback, and sets the test controls over HTTP on the
 * loopback address. The constructor routes each path to a method of State, binds the port and
 * starts the listener thread, which hands connections to a pool of workers. Handlers may therefore
 * run side by side: feedbackMutex guards the feedback file, and Controls locks itself. The
 * destructor stops the server, then joins the listener.
 */
#include "server/HttpSide.h"

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "net/proto/SvrCmdId.h"
#include "server/Pictures.h"
#include "server/WholeFile.h"

namespace practice {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMostBody = 1024 * 1024;
constexpr std::size_t kMostLogName = 96;
constexpr int kThreads = 8;

// Ten digits are enough for the largest uin, 4294967295, and keep the sum far inside 64 bits.
// "4294967296" also has ten digits, so it passes the loop and is turned away by the last
// comparison.
std::optional<uint32_t> uinOf(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

// Returns void like the handlers, so that they can answer and leave in a single return statement.
void refuse(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(why + "\n", "text/plain; charset=utf-8");
}

}  // namespace

// The name becomes part of a path, so dots and slashes must not get through: ".." and "a/b" are
// both refused. The ranges are plain ASCII, whatever the locale.
bool isSafeLogName(const std::string& name) {
    if (name.empty() || name.size() > kMostLogName) return false;
    for (const char letter : name) {
        const bool fits = (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
                          (letter >= 'A' && letter <= 'Z') || letter == '_' || letter == '-';
        if (!fits) return false;
    }
    return true;
}

// Lives behind a pointer, so its address, which the routes are bound to, stays the same for as
// long as the server runs. It also keeps httplib out of the header.
struct HttpSide::State {
    State(fs::path folder, Controls& controls_) : dataFolder(std::move(folder)), controls(controls_) {}

    void head(const httplib::Request& request, httplib::Response& response) {
        const std::optional<uint32_t> uin = uinOf(request.matches[1]);
        // The route takes any number of digits; those that do not fit a uin end here.
        if (!uin) return refuse(response, 404, "no such picture");
        response.set_content(headPicture(*uin), "image/png");
    }

    void contest(const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.matches[1];
        // A few digits at most: the pattern lets through nothing else.
        const std::string picture =
            id.size() > 3
                ? std::string()
                : contestPicture(std::stoi(id), request.matches[2] == "tile" ? ContestPictureKind::Tile
                                                                             : ContestPictureKind::Notice);
        // Empty for an id of more than three digits, such as 1000, which never reaches stoi, and
        // for whatever contestPicture gives no picture.
        if (picture.empty()) return refuse(response, 404, "no such picture");
        response.set_content(picture, "image/png");
    }

    void crashLog(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.get_param_value("filename");
        if (!isSafeLogName(name))
            return refuse(response, 400, "the file name may hold only letters, digits, _ and -");
        const fs::path folder = dataFolder / "crashlogs";
        // With an error code the call does not throw, and a folder that already exists is no
        // error. Whether the log was kept is judged by the write alone.
        std::error_code error;
        fs::create_directories(folder, error);
        if (!writeWholeFile(folder / (name + ".txt"), request.body))
            return refuse(response, 500, "cannot keep the log");
        response.set_content("OK", "text/plain");
    }

    void feedback(const httplib::Request& request, httplib::Response& response) {
        nlohmann::json entry;
        // A field that the form lacks is kept as an empty string, so each entry has the same keys.
        for (const char* field : {"title", "text", "info"}) entry[field] = request.get_param_value(field);
        entry["referer"] = request.get_header_value("referer");
        // Held from the opening to the flush, so that entries from two workers cannot mix within a
        // line.
        const std::lock_guard lock(feedbackMutex);
        std::ofstream out(dataFolder / "feedback.jsonl", std::ios::binary | std::ios::app);
        // Without indentation the entry stays on one line, since line breaks inside the text are
        // escaped. The replace handler puts a substitute for invalid UTF-8, where the default
        // would throw.
        out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // The flush brings a write error to light before the player is told of success; a file
        // that did not open fails here too.
        if (!out.flush()) return refuse(response, 500, "cannot keep the feedback");
        response.set_content(R"({"ret":0})", "application/json");
    }

    // A control that needs an open id and has none matches no branch and falls to the last one,
    // which answers 400. Quota and update concern the whole server and go without.
    void control(const httplib::Request& request, httplib::Response& response) {
        const std::string what = request.matches[1];
        const std::string openId = request.get_param_value("openid");
        if (what == "ban" && !openId.empty()) {
            controls.ban(openId, std::atoi(request.get_param_value("until").c_str()));
        } else if (what == "unban" && !openId.empty()) {
            controls.unban(openId);
        } else if (what == "quota") {
            controls.setQuotaFull(request.get_param_value("full") == "1");
        } else if (what == "fail" && !openId.empty()) {
            const int result = std::atoi(request.get_param_value("result").c_str());
            // atoi gives 0 for a missing or wordy result, which is refused here as well.
            if (result != SVR_RESULT_RELOGIN && result != SVR_RESULT_SERVER_ERROR)
                return refuse(response, 400, "result is 3001 or 3002");
            controls.failNextAnswer(openId, result);
        } else if (what == "update") {
            const std::string offer = request.get_param_value("offer");
            if (offer == "none")
                controls.offerUpdate(Controls::Update::None);
            else if (offer == "optional")
                controls.offerUpdate(Controls::Update::Optional);
            else if (offer == "forced")
                controls.offerUpdate(Controls::Update::Forced);
            else
                return refuse(response, 400, "offer is none, optional or forced");
        } else {
            return refuse(response, 400, "no such control, or its open id is missing");
        }
        response.set_content("OK", "text/plain");
    }

    fs::path dataFolder;
    Controls& controls;
    std::mutex feedbackMutex;
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

HttpSide::HttpSide(uint16_t port, fs::path dataFolder, Controls& controls)
    : m_state(std::make_unique<State>(std::move(dataFolder), controls)) {
    State& state = *m_state;
    httplib::Server& server = state.server;
    server.Get(R"(/head/(\d+)\.png)", std::bind_front(&State::head, &state));
    server.Get(R"(/contest/(\d+)/(tile|notice)\.png)", std::bind_front(&State::contest, &state));
    server.Post("/cgi-bin/taren/uploadcgi", std::bind_front(&State::crashLog, &state));
    server.Post("/cgi-bin/addpost", std::bind_front(&State::feedback, &state));
    server.Post(R"(/practice/(\w+))", std::bind_front(&State::control, &state));
    server.set_payload_max_length(kMostBody);
    // httplib takes ownership of the queue and deletes it when listening ends.
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_keep_alive_max_count(1);  // an idle connection would delay the stop by seconds
    // The port may be taken again at once after a stop, but never shared with another server.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Both ways of binding report failure as -1. The throw below comes before the listener thread
    // exists, so no running thread is left behind.
    state.port = port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (state.port < 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + " for HTTP");
    state.listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // a stop before this would be lost
}

HttpSide::~HttpSide() {
    // Stopping makes listen_after_bind return; joining first would wait for ever.
    m_state->server.stop();
    m_state->listener.join();
}

uint16_t HttpSide::port() const {
    return static_cast<uint16_t>(m_state->port);
}

// Uses the port actually bound, so the address is right even when port 0 was asked for.
std::string HttpSide::base() const {
    return std::string("http://") + kHost + ":" + std::to_string(m_state->port);
}

}  // namespace practice
