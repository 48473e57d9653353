#pragma once

#include <map>

constexpr unsigned int TIMER_ID_GAME_SERVER = 100000;
constexpr unsigned int TIMER_ID_RES_UPDATE = 100001;
/// The interval of both links' timers.
constexpr unsigned int kNetworkTickMs = 50;

/// Hears the ticks of a timer.
class ITimerEventHandler {
public:
    virtual void OnTimer(unsigned int id) = 0;
    virtual ~ITimerEventHandler() = default;
};

/// Numbered repeating timers. Unlike the engine's scheduler, they go on while the game is in the background.
class ITimerManager {
public:
    /// An id that is running starts anew, with this handler. Without a handler nothing happens.
    virtual void AddTimer(unsigned int id, unsigned int ms, ITimerEventHandler* handler) = 0;
    virtual void DeleteTimer(unsigned int id) = 0;
    /// One tick. The handler may add and delete timers, its own too. An unknown id is ignored.
    virtual void OnTimerEvent(unsigned int id) = 0;
    virtual void RemoveAllTimer() = 0;
    virtual bool IsActiveTimer(unsigned int id) const = 0;
    virtual ~ITimerManager() = default;
};

/// Keeps the handlers, and leaves the ticking to the system.
class CTimerManagerImpl : public ITimerManager {
public:
    void AddTimer(unsigned int id, unsigned int ms, ITimerEventHandler* handler) override;
    void DeleteTimer(unsigned int id) override;
    void OnTimerEvent(unsigned int id) override;
    void RemoveAllTimer() override;
    bool IsActiveTimer(unsigned int id) const override { return m_handlers.contains(id); }

protected:
    virtual void SetSystemTimer(unsigned int id, unsigned int ms) = 0;
    virtual void KillSystemTimer(unsigned int id) = 0;

private:
    std::map<unsigned int, ITimerEventHandler*> m_handlers;
};

/// Timers that the Java half ticks. The newest instance receives every tick.
class CAndroidTimerManagerImpl : public CTimerManagerImpl {
public:
    CAndroidTimerManagerImpl();
    ~CAndroidTimerManagerImpl() override;
    CAndroidTimerManagerImpl(const CAndroidTimerManagerImpl&) = delete;
    CAndroidTimerManagerImpl& operator=(const CAndroidTimerManagerImpl&) = delete;

protected:
    void SetSystemTimer(unsigned int id, unsigned int ms) override;
    void KillSystemTimer(unsigned int id) override;
};

/// Hands out the platform's implementation of a service.
struct CModuleFactory {
    /// The process's one manager. It is never destroyed, so a destructor may still delete its timer at exit.
    static ITimerManager& GetTimerManager();
};
