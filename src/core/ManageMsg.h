#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/MsgId.h"

/// One app message. Its data is not its own: the queue frees the data of the messages that it holds.
struct Msg {
    Msg() = default;
    Msg(int32_t id, int32_t len, const unsigned char* data, uint32_t param)
        : id(id), len(len), data(data), param(param) {}
    virtual ~Msg() = default;

    /// The data as text: exactly `len` bytes, with no need of a terminating zero.
    std::string_view text() const {
        return data && len > 0 ? std::string_view(reinterpret_cast<const char*>(data), len)
                               : std::string_view();
    }

    int32_t id = 0;  ///< a MsgId
    int32_t len = 0;
    const unsigned char* data = nullptr;
    uint32_t param = 0;
};

/// The app message queue: how code outside the scenes talks to them. MsgDispatcher hands out what is in it
/// once a frame. Use it on the engine thread, or under the EngineLock.
class ManageMsg {
public:
    /// Shared, so that a message being handed out survives the emptying of the queue.
    using Messages = std::vector<std::shared_ptr<Msg>>;

    static ManageMsg* Get();

    /// Queues a copy, data included. Null queues nothing.
    void appendMsg(int id, int len = 0, const unsigned char* data = nullptr, unsigned int param = 0);
    void appendMsg(const Msg* msg);
    /// Takes over the message, and its data, which `new[]` made; past the end it is put last.
    void insertMsg(Msg* msg, int index);
    /// Takes over the message in place of the one at the index; past the end a copy is appended instead.
    void setMsg(Msg* msg, int index);

    int getMsgsCount() const { return static_cast<int>(m_messages.size()); }
    const Messages& getMsgs() const { return m_messages; }
    /// Null out of range.
    Msg* getMsg(int index) const { return holds(index) ? m_messages[index].get() : nullptr; }
    Msg* getLastMsg() const { return getMsg(getMsgsCount() - 1); }
    /// -1 when the message is not in the queue.
    int getMsgIndexOf(const Msg* msg) const;

    void removeMsg(int index);
    void removeMsg(const Msg* msg) { removeMsg(getMsgIndexOf(msg)); }
    void removeMsgsWithId(MsgId id);
    void removeMsgAll() { m_messages.clear(); }

private:
    bool holds(int index) const { return index >= 0 && index < getMsgsCount(); }

    Messages m_messages;
};

/// Queues a message, with a copy of its data.
void postMsg(MsgId id, uint32_t param = 0, std::span<const char> data = {});
