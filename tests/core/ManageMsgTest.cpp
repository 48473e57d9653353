/*
 * Exercises the message queue: what a message copies from the caller's buffer, and how the list
 * changes on insertion, replacement and removal.
 */
#include "core/ManageMsg.h"

#include <gmock/gmock.h>

namespace {

std::vector<int> idsIn(const ManageMsg& queue) {
    std::vector<int> ids;
    for (const auto& msg : queue.getMsgs()) ids.push_back(msg->id);
    return ids;
}

TEST(ManageMsg, AMessageHoldsItsOwnCopyOfExactlyItsData) {
    ManageMsg queue;
    unsigned char buffer[] = "hello, and more";
    queue.appendMsg(1, 5, buffer, 42);
    queue.appendMsg(2, 5, nullptr);
    queue.appendMsg(3, -1, buffer);
    // Changed after queueing, so a message that kept the pointer would now read "jello".
    buffer[0] = 'j';

    EXPECT_EQ(queue.getMsg(0)->text(), "hello");
    EXPECT_EQ(queue.getMsg(0)->param, 42);
    EXPECT_EQ(queue.getMsg(1)->text(), "");
    EXPECT_EQ(queue.getMsg(2)->data, nullptr);
}

TEST(ManageMsg, EntriesAreInsertedReplacedAndRemovedAndBadIndexesAreHarmless) {
    ManageMsg queue;
    EXPECT_EQ(queue.getLastMsg(), nullptr);
    // A null message adds no entry. The list then grows as 1; 2 1; 2 1 3; 4 1 3; 4 1 3 5, as index
    // 99 means the end for both insertMsg and setMsg.
    queue.appendMsg(nullptr);
    queue.appendMsg(1);
    queue.insertMsg(new Msg(2, 1, new unsigned char[1], 0), 0);
    queue.insertMsg(new Msg(3, 0, nullptr, 0), 99);
    queue.setMsg(new Msg(4, 0, nullptr, 0), 0);
    Msg copied(5, 0, nullptr, 0);
    queue.setMsg(&copied, 99);
    EXPECT_THAT(idsIn(queue), testing::ElementsAre(4, 1, 3, 5));

    // The entry with id 5 is a separate object from the local one, so this pointer matches
    // nothing.
    queue.removeMsg(&copied);
    queue.removeMsg(-1);
    queue.removeMsg(queue.getMsg(1));
    EXPECT_THAT(idsIn(queue), testing::ElementsAre(4, 3, 5));
}

}  // namespace
