/*
 * Runs HTTP transfers on one thread around a single curl multi handle. `start` and `abandon` only
 * queue an order and wake that thread; `run` then carries out the orders, lets curl move data, and
 * reports what has ended. The transfers are therefore used by the worker thread alone and need no
 * lock, while the mutex guards just the queue of orders. A transfer that cannot begin is reported
 * too, but one abandoned while it runs is dropped without a report.
 */
#include "engine/http/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;

/// The hosts that no proxy is used for: loopback, and those that the environment names.
std::string directHosts() {
    std::string loopback = "localhost,127.0.0.0/8,::1";
    const char* named = std::getenv("no_proxy");
    if (!named) named = std::getenv("NO_PROXY");
    if (!named) return loopback;
    return named == std::string_view("*") ? named : loopback + "," + named;  // "*" counts only by itself
}

std::shared_ptr<void> newMultiHandle() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), curl_multi_cleanup};
}

bool isOneLine(std::string_view text) {
    // A zero byte is refused too, since curl gets these strings through `c_str` and would stop
    // there.
    return std::ranges::none_of(text, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; });
}

// Left to itself, curl takes a bare word for a host, and lets a line end start a header of its own.
bool isWellFormed(const HttpRequest& request) {
    return request.url.find("://") != std::string::npos && isOneLine(request.url) &&
           std::ranges::all_of(request.headers, isOneLine);
}

}  // namespace

/// One request on its way, with all that curl points at meanwhile.
class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : m_multi(multi), m_request(std::move(request)) {}
    // A transfer must stay at one address, since curl holds `this` for `receive` and points into
    // `m_request`.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the header list goes
        // last because the handle points at it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    const CURL* handle() const { return m_easy; }

    CURLcode begin(const std::string& directHosts) {
        if (!isWellFormed(m_request)) return CURLE_URL_MALFORMAT;
        // This also fails when `curl_easy_init` gave null, so nothing after it meets a null
        // handle.
        if (set(CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) return CURLE_FAILED_INIT;
        set(CURLOPT_NOPROXY, directHosts.c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // abandoning a transfer must not wait for its name look-up
        describeRequest();
        describeResponse();
        return curl_multi_add_handle(m_multi, m_easy) == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    }

    // Any whole answer counts, so a 404 comes back with its status and body; a failure drops the
    // part received and keeps the tag. The body is moved out, so this may run only once.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK) {
            // The query is left out of the log, as it may hold a credential.
            log(LogLevel::Warning, "no answer from ", m_request.url.substr(0, m_request.url.find('?')), ": ",
                result == CURLE_WRITE_ERROR ? "the body is too long" : curl_easy_strerror(result));
            return {.tag = m_request.tag};
        }
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_received), .tag = m_request.tag};
    }

private:
    // The curl call is variadic, so a number must arrive as exactly `long` or `curl_off_t`; hence
    // the casts.
    CURLcode set(CURLoption option, auto value) { return curl_easy_setopt(m_easy, option, value); }

    void describeRequest() {
        set(CURLOPT_URL, m_request.url.c_str());
        for (const std::string& line : m_request.headers)
            m_headers = curl_slist_append(m_headers, line.c_str());
        set(CURLOPT_HTTPHEADER, m_headers);
        // Curl does not copy the body, so `m_request` must outlive the transfer. The explicit size
        // lets the body hold zero bytes.
        if (m_request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            set(CURLOPT_POSTFIELDS, m_request.body.data());
        }
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
    }

    void describeResponse() {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);  // bytes a second
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_request.stallTimeout.count()));
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly the limit passes: with 90 of 100 bytes held, 10 more fit and 11 end
        // the transfer.
        if (transfer.m_received.size() + size > transfer.m_request.maxResponseBytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.m_received.append(bytes, size);
        return size;
    }

    CURLM* const m_multi;
    const HttpRequest m_request;
    CURL* const m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_received;
};

HttpWorker::HttpWorker(Report report)
    : m_report(std::move(report)),
      m_directHosts(directHosts()),
      m_multi(newMultiHandle()),
      m_thread([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    // The stop is requested before the wake-up, or the worker could wake, see no request and sleep
    // again. `m_thread` then joins as it is destroyed.
    m_thread.request_stop();
    curl_multi_wakeup(m_multi.get());
}

void HttpWorker::start(Id id, HttpRequest request) {
    post([this, id, request = std::move(request)]() mutable { begin(id, std::move(request)); });
}

void HttpWorker::abandon(Id id) {
    post([this, id] { m_transfers.erase(id); });
}

void HttpWorker::post(Order order) {
    const std::lock_guard lock(m_ordersMutex);
    m_orders.push_back(std::move(order));
    curl_multi_wakeup(m_multi.get());
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // An order that comes after this is not missed, as its wake-up makes the coming poll
        // return at once.
        for (const Order& order : takeOrders()) order();
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        reportFinished();
        // Sleeps until a socket stirs, one of curl's timers is due, or an order comes.
        curl_multi_poll(m_multi.get(), nullptr, 0, INT_MAX, nullptr);
    }
    m_transfers.clear();
}

std::vector<HttpWorker::Order> HttpWorker::takeOrders() {
    const std::lock_guard lock(m_ordersMutex);
    // Taking the whole queue lets the orders run without the lock, so `post` does not wait for
    // them.
    return std::exchange(m_orders, {});
}

void HttpWorker::begin(Id id, HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(m_multi.get(), std::move(request));
    if (const CURLcode result = transfer->begin(m_directHosts); result != CURLE_OK) {
        // Curl posts no message for a transfer that it never took, so the failure is reported
        // here.
        m_report(id, transfer->finish(result));
    } else {
        m_transfers[id] = std::move(transfer);
    }
}

void HttpWorker::reportFinished() {
    int queued = 0;
    while (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &queued)) {
        const auto entry = std::ranges::find(m_transfers, done->easy_handle,
                                             [](const auto& each) { return each.second->handle(); });
        // Erasing comes last, as it removes the handle from curl, after which `done` may no longer
        // be read.
        m_report(entry->first, entry->second->finish(done->data.result));
        m_transfers.erase(entry);
    }
}

}  // namespace engine
