/*
 * Maps timer ids to handlers and has the Java half do the ticking. A tick comes in through the
 * listener set by the constructor, and `OnTimerEvent` passes it to the handler registered under
 * that id.
 */
#include "net/system/Timers.h"

#include "platform/JavaHalf.h"

void CTimerManagerImpl::AddTimer(unsigned int id, unsigned int ms, ITimerEventHandler* handler) {
    if (!handler) return;
    DeleteTimer(id);
    SetSystemTimer(id, ms);
    m_handlers[id] = handler;
}

void CTimerManagerImpl::DeleteTimer(unsigned int id) {
    if (m_handlers.erase(id)) KillSystemTimer(id);
}

void CTimerManagerImpl::OnTimerEvent(unsigned int id) {
    // Nothing touches `found` after the call, because the handler may have erased its own entry.
    if (const auto found = m_handlers.find(id); found != m_handlers.end()) found->second->OnTimer(id);
}

// Takes the first entry anew each time, as `DeleteTimer` erases it and would invalidate a running
// iterator.
void CTimerManagerImpl::RemoveAllTimer() {
    while (!m_handlers.empty()) DeleteTimer(m_handlers.begin()->first);
}

CAndroidTimerManagerImpl::CAndroidTimerManagerImpl() {
    JavaHalf::setTimerListener([this](unsigned int id) { OnTimerEvent(id); });
}

CAndroidTimerManagerImpl::~CAndroidTimerManagerImpl() {
    JavaHalf::setTimerListener(nullptr);
}

void CAndroidTimerManagerImpl::SetSystemTimer(unsigned int id, unsigned int ms) {
    JavaHalf::SetTimer(static_cast<int>(id), static_cast<int>(ms));
}

void CAndroidTimerManagerImpl::KillSystemTimer(unsigned int id) {
    JavaHalf::KillTimer(static_cast<int>(id));
}

ITimerManager& CModuleFactory::GetTimerManager() {
    static auto* instance = new CAndroidTimerManagerImpl;
    return *instance;
}
