#pragma once

#include <set>

/// Those who hear of some event. Any of them may add or remove observers while it is being told.
template <class Observer>
class Observers {
public:
    /// Null is ignored.
    void add(Observer* observer) {
        if (observer) m_observers.insert(observer);
    }
    void remove(Observer* observer) { m_observers.erase(observer); }
    void clear() { m_observers.clear(); }
    bool empty() const { return m_observers.empty(); }

    /// Calls the member on each. One that is added meanwhile does not hear this event, nor does one removed.
    template <class Member, class... Args>
    void tell(Member member, const Args&... args) const {
        const std::set<Observer*> atStart = m_observers;
        for (Observer* observer : atStart) {
            if (m_observers.contains(observer)) (observer->*member)(args...);
        }
    }

private:
    std::set<Observer*> m_observers;
};
