#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/http/HttpMessages.h"

namespace engine {

/// The thread behind HttpClient: it runs all transfers at once, and sleeps while there are none.
/// Destroying it abandons those that are left.
class HttpWorker {
public:
    using Id = std::uint64_t;
    /// Called on the worker thread for each transfer that ends by itself.
    using Report = std::function<void(Id, HttpResponse)>;

    explicit HttpWorker(Report report);
    ~HttpWorker();

    void start(Id id, HttpRequest request);
    void abandon(Id id);

private:
    class Transfer;
    using Order = std::function<void()>;

    void post(Order order);

    // On the worker thread.
    void run(const std::stop_token& stop);
    std::vector<Order> takeOrders();
    void begin(Id id, HttpRequest request);
    void reportFinished();

    const Report m_report;
    const std::string m_directHosts;
    const std::shared_ptr<void> m_multi;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;

    std::mutex m_ordersMutex;
    std::vector<Order> m_orders;

    std::jthread m_thread;  // last, so that it starts after the rest and is joined before the rest goes
};

}  // namespace engine
