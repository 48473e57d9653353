#pragma once

#include <string>

#include "net/system/ApnType.h"

/// Hears what an adapter learns from the platform.
class IApnAdapterObserver {
public:
    virtual ~IApnAdapterObserver() = default;
    /// The two types may be equal: the platform also reports changes within one kind of network.
    virtual void OnApnChanged(ApnType oldType, ApnType newType) = 0;
    virtual void OnPingResult(bool reachable) = 0;
};

/// The platform's side of the network-type service.
class IApnAdapter {
public:
    virtual ~IApnAdapter() = default;
    virtual void SetObserver(IApnAdapterObserver* observer) = 0;
    virtual ApnType GetApnType() const = 0;
    virtual CarrierType GetCarrierType() const = 0;
    /// Tests whether the host can be reached. The answer comes through `OnPingResult`.
    virtual void PingRoutes(const std::string& host) = 0;
    virtual void CancelPingRoutes() = 0;
};

/// Reads the Java half's network code. Every living adapter hears of a change in connectivity, so one that
/// comes and goes takes nothing from the others.
class CApnAdapter final : public IApnAdapter, public IApnAdapterObserver {
public:
    CApnAdapter();
    ~CApnAdapter() override;
    CApnAdapter(const CApnAdapter&) = delete;
    CApnAdapter& operator=(const CApnAdapter&) = delete;

    void SetObserver(IApnAdapterObserver* observer) override { m_observer = observer; }
    ApnType GetApnType() const override;
    CarrierType GetCarrierType() const override;
    /// This platform has no such test: every host is reachable, at once.
    void PingRoutes(const std::string&) override { OnPingResult(true); }
    void CancelPingRoutes() override {}

    /// The old type passed on is the one that this adapter reported last.
    void OnApnChanged(ApnType, ApnType newType) override;
    void OnPingResult(bool reachable) override;

private:
    void onConnectivityChanged() { OnApnChanged(m_lastType, GetApnType()); }

    IApnAdapterObserver* m_observer = nullptr;
    ApnType m_lastType;
};
