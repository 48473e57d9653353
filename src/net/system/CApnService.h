#pragma once

#include <memory>
#include <string_view>

#include "net/system/CApnAdapter.h"
#include "net/system/Observers.h"

/// Hears when the device moves from one kind of network to another.
class IApnObserver {
public:
    virtual ~IApnObserver() = default;
    virtual void OnNetworkChanged(ApnType oldType, ApnType newType) = 0;
};

/// Tells what network the device is on, and when that changes.
class IApnService {
public:
    virtual ~IApnService() = default;
    /// Only the first call does anything, even after a `Shutdown`.
    virtual void Startup() = 0;
    /// Forgets every observer, and stops listening to the platform.
    virtual void Shutdown() = 0;
    virtual void AddObserver(IApnObserver* observer) = 0;
    virtual void RemoveObserver(IApnObserver* observer) = 0;

    // Each asks the platform afresh. A service that is not running knows nothing.
    virtual ApnType GetApnType() const = 0;
    virtual std::string_view GetApnTypeStr() const = 0;
    virtual CarrierType GetCarrierType() const = 0;
    virtual std::string_view GetCarrierTypeStr() const = 0;

    /// The outcome of the last reachability test. To learn whether there is a network now, ask for the type.
    virtual bool IsReachable() const = 0;
};

/// The network-type service over the platform's adapter.
class CApnService final : public IApnService, public IApnAdapterObserver {
public:
    void Startup() override;
    void Shutdown() override;
    void AddObserver(IApnObserver* observer) override { m_observers.add(observer); }
    void RemoveObserver(IApnObserver* observer) override { m_observers.remove(observer); }
    ApnType GetApnType() const override;
    std::string_view GetApnTypeStr() const override;
    CarrierType GetCarrierType() const override;
    std::string_view GetCarrierTypeStr() const override;
    bool IsReachable() const override { return m_reachable; }

    /// Starts the service if need be.
    ApnType GetCurrentApnType();

    void OnApnChanged(ApnType oldType, ApnType newType) override;
    void OnPingResult(bool reachable) override;

private:
    void testReachability(ApnType previous, ApnType current);

    Observers<IApnObserver> m_observers;
    std::unique_ptr<IApnAdapter> m_adapter;
    // The change that the last reachability test was run for.
    ApnType m_previousType = APN_TYPE_UNKNOWN;
    ApnType m_currentType = APN_TYPE_UNKNOWN;
    bool m_reachable = false;
    bool m_started = false;
};

/// The service that the links observe. It is never destroyed.
CApnService& GetApnServiceInstance();

/// The network at this moment, asked of a service of its own, whatever state the shared one is in.
ApnType queryApnType();
