/*
 * Keeps the app's messages in order, each under a shared pointer that frees the message and its
 * data together. The append calls copy what they are given, while insertMsg and setMsg adopt the
 * pointer itself, which must come from `new` and have no other owner.
 */
#include "core/ManageMsg.h"

#include <algorithm>

namespace {

std::shared_ptr<Msg> own(Msg* msg) {
    return {msg, [](const Msg* owned) {
                delete[] owned->data;
                delete owned;
            }};
}

}  // namespace

ManageMsg* ManageMsg::Get() {
    static auto* instance = new ManageMsg;  // other singletons may still post while the process exits
    return instance;
}

void ManageMsg::appendMsg(int id, int len, const unsigned char* data, unsigned int param) {
    // This message only borrows the caller's data; the overload below makes the copy.
    const Msg msg(id, len, data, param);
    appendMsg(&msg);
}

void ManageMsg::appendMsg(const Msg* msg) {
    if (!msg) return;
    unsigned char* data = nullptr;
    // Without data, or with a length of 0 or less, the copy gets a null pointer, but `len` is
    // carried over unchanged.
    if (msg->len > 0 && msg->data) {
        data = new unsigned char[msg->len];
        std::copy_n(msg->data, msg->len, data);
    }
    insertMsg(new Msg(msg->id, msg->len, data, msg->param), getMsgsCount());
}

void ManageMsg::insertMsg(Msg* msg, int index) {
    if (msg) m_messages.insert(holds(index) ? m_messages.begin() + index : m_messages.end(), own(msg));
}

void ManageMsg::setMsg(Msg* msg, int index) {
    if (!holds(index)) return appendMsg(msg);
    // Adopting the message that already stands here would give it two owners, and it would be
    // freed twice.
    if (msg && msg != getMsg(index)) m_messages[index] = own(msg);
}

int ManageMsg::getMsgIndexOf(const Msg* msg) const {
    const auto found = std::ranges::find(m_messages, msg, &std::shared_ptr<Msg>::get);
    return found == m_messages.end() ? -1 : static_cast<int>(found - m_messages.begin());
}

void ManageMsg::removeMsg(int index) {
    // The -1 that getMsgIndexOf gives for an unknown message fails this check, so removing one
    // does nothing.
    if (holds(index)) m_messages.erase(m_messages.begin() + index);
}

void ManageMsg::removeMsgsWithId(MsgId id) {
    std::erase_if(m_messages, [id](const auto& msg) { return msg->id == id; });
}

void postMsg(MsgId id, uint32_t param, std::span<const char> data) {
    ManageMsg::Get()->appendMsg(id, static_cast<int>(data.size()),
                                reinterpret_cast<const unsigned char*>(data.data()), param);
}
