// Friends on the practice server: the list in pages, what each friend is doing, following and blocking, the
// residents' profiles and heads.

#include <fstream>
#include <set>

#include "net/models/FriendsInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/proto/FriendsProto.h"
#include "rules/ZoneId.h"
#include "server/Pictures.h"
#include "server/ServerTest.h"
#include "server/Social.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;
using namespace GameState;
using practice::kFirstResidentUin;
using practice::kResidents;

namespace {

// Rows asked for in a page. The 45 friends fill two pages and five rows of a third, which is why
// the tests ask from 0, 20 and 40.
constexpr int kPage = 20;

// The open ID is made from the number, so 5003 gives "resident-5003". It must match the server's
// own form, since the profile test compares the two.
TUserID residentId(uint32_t uin) {
    return {.uUin = uin, .sOpenID = "resident-" + std::to_string(uin), .iOpenPlatType = OPEN_PLAT_PIM};
}

// Puts the five flags in a list that can be compared at once. As the tests show them: 0 is
// oneself, 1 is someone the asker follows, 2 someone who counts the asker as a friend, 3 someone
// the asker has blocked. Flag 4 is expected to be false throughout.
std::vector<bool> flags(const UserRelationInfo& relation) {
    return {relation.bRelation0, relation.bRelation1, relation.bRelation2, relation.bRelation3,
            relation.bRelation4};
}

// The game's own session against the whole server.

class ServerFriendsTest : public ServerTest {
protected:
    // This is a reference to what the model holds, so a list kept from an earlier call may change
    // when another page is taken.
    const TResponseFriends& friends() { return FriendsInfoModel::Get()->getFriendsInfo(); }

    /// Asks for the page, as the lobby does, and waits for the model to take it.
    const TResponseFriends& page(int start) {
        sdk.requestGetFriends(FRIENDS_TYPE_ALL, kPage, start);
        // The function returns a value, so ASSERT cannot be used here. Without an answer the test
        // is marked failed but goes on with whatever the model held before.
        EXPECT_TRUE(awaitMsg(MSG_FRIENDS_UPDATED));
        return friends();
    }
    std::vector<bool> relationTo(const TUserID& player) {
        sdk.requestGetRelation(player.uUin, player.iOpenPlatType, player.sOpenID);
        // An empty list equals none of the five-flag lists that the tests compare with, so a lost
        // answer shows as a mismatch there.
        if (!awaitMsg(MSG_RELATION_UPDATED)) return {};
        const TResponseGetRelation& answer = PlayerInfoModel::Get()->getUserRelationInfo();
        // Makes sure that the model holds the answer about this player and not one left from an
        // earlier question.
        EXPECT_EQ(answer.uUin, player.uUin);
        return flags(answer.stRelation);
    }
    /// The result of a follow, unfollow, block or unblock.
    int64_t result(int msgId) {
        // The message's parameter carries the server's result code; -1 stands for no message at
        // all.
        const std::optional<Posted> answer = awaitMsg(msgId);
        return answer ? answer->param : -1;
    }
    // The open ID is fixed, so the client must have logged in as account 2, and before this call,
    // since its number is read here.
    TUserID accountOf(RawClient& client) {
        return {.uUin = client.uin, .sOpenID = "player-2", .iOpenPlatType = OPEN_PLAT_PIM};
    }
};

TEST_F(ServerFriendsTest, TheGamePagesThroughItsFortyFiveFriends) {
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);

    // Each page the lobby asks for comes after the ones it has; the first replaces them.
    const std::pair<int, std::size_t> pages[] = {{0, 20}, {20, 40}, {40, 45}, {0, 20}};
    // The second number is what the model holds after the page, not the page's own size: from 40
    // only five rows come, which makes 45, and from 0 the list shrinks back to 20.
    for (const auto& [start, stored] : pages) {
        const TResponseFriends& list = page(start);
        EXPECT_EQ(list.iTotalCount, 45) << start;
        EXPECT_EQ(list.vecFriends.size(), stored) << start;
        // Every stored row is checked on each pass, not just the new ones, so a gap, a repeat or a
        // page put in the wrong place shows. Row 25, for example, must be resident 5001 + 25 =
        // 5026 with the name at index 25.
        for (std::size_t i = 0; i < list.vecFriends.size(); ++i) {
            const TGameFriendInfo& row = list.vecFriends[i];
            EXPECT_EQ(row.uUin, kFirstResidentUin + i);
            EXPECT_EQ(row.sNickName, kResidents[i].name);
            EXPECT_EQ(row.sHeadUrl, "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/head/" +
                                        std::to_string(row.uUin) + ".png");
        }
    }

    // The tables seat the residents who wait, play or watch; the first page has a row of every kind, away
    // ones (-1) among them.
    std::set<int> kinds;
    for (const TGameFriendInfo& row : page(0).vecFriends) {
        // An offline row counts as -1 whatever game state it carries. The sets are compared whole,
        // so an unexpected kind fails the test as much as a missing one.
        kinds.insert(row.stState.stPlayerState.iOnline == 1 ? row.stState.stUserGameState.eGameState : -1);
    }
    EXPECT_EQ(kinds,
              (std::set<int>{-1, GAME_STATE_NONE, GAME_STATE_WAITING, GAME_STATE_PLAYING, GAME_STATE_WATCHING,
                             GAME_STATE_CONTEST_SIGNUP, GAME_STATE_CONTEST_PLAYING}));
}

TEST_F(ServerFriendsTest, AFollowedAccountIsAFriendUntilUnfollowed) {
    // The raw client stays connected for the whole test, which is what makes account 2 show as
    // online, while the game's own session plays account 1.
    RawClient other(server->port());
    ASSERT_EQ(logIn(other, 2).iResultID, SVR_RESULT_OK);
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    const uint32_t me = LoginModel::Get()->getUin();
    const TUserID them = accountOf(other);

    EXPECT_EQ(relationTo(them), (std::vector<bool>{false, false, false, false, false}));
    sdk.requesetAddFollow(them);
    EXPECT_EQ(result(MSG_FOLLOW_RESULT), SVR_RESULT_OK);
    EXPECT_EQ(relationTo(them), (std::vector<bool>{false, true, false, false, false}));

    // The account comes first, online since it has a session.
    const TResponseFriends& list = page(0);
    // The 45 residents and the one account. The account takes row 0 and moves the residents down
    // by one.
    EXPECT_EQ(list.iTotalCount, 46);
    ASSERT_FALSE(list.vecFriends.empty());
    EXPECT_EQ(list.vecFriends[0].uUin, them.uUin);
    EXPECT_EQ(list.vecFriends[0].sOpenID, "player-2");
    EXPECT_EQ(list.vecFriends[0].sNickName, "牌友2");
    EXPECT_EQ(list.vecFriends[0].stState.stPlayerState.iOnline, 1);
    EXPECT_EQ(list.vecFriends[1].uUin, kFirstResidentUin);

    // The followed one sees a follower, whom it may follow back or block.
    other.request(SVRCMD_GET_RELATION, TRequestGetRelation{.uUin = me, .iOpenPlatType = OPEN_PLAT_PIM});
    // The raw client asks by number and platform, without an open ID, and sees the same follow
    // from the other side: flag 2 is set here where the follower saw flag 1.
    const auto seen = awaitPackage(other);
    ASSERT_TRUE(seen);
    const auto relation = kesh::decode<TResponseGetRelation>(seen->stMsg.vecBody);
    EXPECT_EQ(relation.iResultID, SVR_RESULT_OK);
    EXPECT_EQ(flags(relation.stRelation), (std::vector<bool>{false, false, true, false, false}));

    sdk.requesetUnFollow(them);
    EXPECT_EQ(result(MSG_UNFOLLOW_RESULT), SVR_RESULT_OK);
    EXPECT_EQ(relationTo(them)[1], false);
    // The account leaves the list altogether, so the total falls from 46 back to 45 and the first
    // resident is in row 0 again.
    EXPECT_EQ(page(0).iTotalCount, 45);
    EXPECT_EQ(friends().vecFriends[0].uUin, kFirstResidentUin);
}

TEST_F(ServerFriendsTest, BlockingHidesAFriendAndEveryRelationOutlivesARestart) {
    RawClient other(server->port());
    ASSERT_EQ(logIn(other, 2).iResultID, SVR_RESULT_OK);
    const TUserID account = accountOf(other);
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    // Residents 5006 and 5008, at index 5 and 7 of the list. The blocked one comes before the
    // followed one, so that hiding it moves the other up.
    const TUserID idle = residentId(kFirstResidentUin + 5);
    const TUserID followed = residentId(kFirstResidentUin + 7);

    // A resident counts everyone as a friend, so it may be blocked.
    EXPECT_EQ(relationTo(idle), (std::vector<bool>{false, false, true, false, false}));
    sdk.requesetBlockFollow(idle);
    EXPECT_EQ(result(MSG_BLOCK_RESULT), SVR_RESULT_OK);
    // Blocking a followed account ends the follow; a blocked one is not followed until unblocked.
    sdk.requesetAddFollow(account);
    EXPECT_EQ(result(MSG_FOLLOW_RESULT), SVR_RESULT_OK);
    sdk.requesetBlockFollow(account);
    EXPECT_EQ(result(MSG_BLOCK_RESULT), SVR_RESULT_OK);
    sdk.requesetAddFollow(account);
    // The refusal must also leave the block as it was, which check() confirms through the
    // account's flags.
    EXPECT_NE(result(MSG_FOLLOW_RESULT), SVR_RESULT_OK);
    // The last change before the restart is a follow, so that it too must have been kept.
    sdk.requesetAddFollow(followed);
    EXPECT_EQ(result(MSG_FOLLOW_RESULT), SVR_RESULT_OK);

    // Run once before the restart and once after it with the same expectations, so a relation that
    // was held only in memory would fail the second run.
    const auto check = [&] {
        // A block sets flag 3 and leaves flag 2, since the resident still counts the player as a
        // friend. For the account below flag 1 is gone, because the block ended the follow.
        EXPECT_EQ(relationTo(idle), (std::vector<bool>{false, false, true, true, false}));
        EXPECT_EQ(relationTo(followed), (std::vector<bool>{false, true, true, false, false}));
        EXPECT_EQ(relationTo(account), (std::vector<bool>{false, false, false, true, false}));
        // Followed residents keep their own place, and are not listed twice.
        EXPECT_EQ(page(0).iTotalCount, 44);
        // The first page brought 20 rows, and these two add the rest, up to 45 - 1 = 44 without
        // the blocked resident. The blocked account adds nothing to the total.
        page(20);
        page(40);
        std::vector<uint32_t> uins;
        for (const TGameFriendInfo& row : friends().vecFriends) uins.push_back(row.uUin);
        // Stops the check here if rows are missing, since uins[6] is read below.
        ASSERT_EQ(uins.size(), 44u);
        EXPECT_EQ(std::ranges::count(uins, idle.uUin), 0);
        EXPECT_EQ(std::ranges::count(uins, account.uUin), 0);
        // With 5006 hidden, 5001 to 5005 hold places 0 to 4, 5007 is at 5 and 5008 at 6. Were
        // followed residents moved to the front, 5008 would be at 0.
        EXPECT_EQ(uins[6], kFirstResidentUin + 7);
    };
    check();

    restart();
    // The new server knows no sessions, so the game has to log in again before it can ask
    // anything.
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    check();

    sdk.requesetUnBlockFollow(idle);
    EXPECT_EQ(result(MSG_UNBLOCK_RESULT), SVR_RESULT_OK);
    EXPECT_EQ(relationTo(idle), (std::vector<bool>{false, false, true, false, false}));
    // The total is whole again although the account is still blocked, because only residents
    // belong to the 45.
    EXPECT_EQ(page(0).iTotalCount, 45);
}

TEST_F(ServerFriendsTest, AResidentsProfileFillsAndOnesOwnHasNoFollowButtons) {
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    // Waited for here so that the same message, awaited again below, can only be about the
    // resident.
    ASSERT_TRUE(awaitMsg(MSG_PLAYER_INFO_UPDATED));  // the player's own, at login
    const TUserID me{
        .uUin = LoginModel::Get()->getUin(), .sOpenID = "player-1", .iOpenPlatType = OPEN_PLAT_PIM};

    // The first resident is 5001, so this is 5003, the number in the head's address below.
    const TUserID resident = residentId(kFirstResidentUin + 2);
    sdk.requestUserInfo(resident.uUin, resident.iOpenPlatType, resident.sOpenID);
    ASSERT_TRUE(awaitMsg(MSG_PLAYER_INFO_UPDATED));
    const TPlayerInfo& shown = PlayerInfoModel::Get()->getOtherInfo();
    EXPECT_EQ(shown.tUserID.uUin, resident.uUin);
    EXPECT_EQ(shown.tUserID.sOpenID, resident.sOpenID);
    EXPECT_EQ(shown.sName, "红心阿美");
    EXPECT_TRUE(shown.sHeadUrl.ends_with("/head/5003.png")) << shown.sHeadUrl;
    EXPECT_GT(shown.iWinCount + shown.iLoseCount, 0);
    EXPECT_GT(shown.lPoints, 0);

    // Flag 0 stands alone for oneself, and a follow of oneself is refused.
    EXPECT_EQ(relationTo(me), (std::vector<bool>{true, false, false, false, false}));
    sdk.requesetAddFollow(me);
    EXPECT_NE(result(MSG_FOLLOW_RESULT), SVR_RESULT_OK);
}

// A raw client sends these requests, so that numbers, counts and kinds can be sent as they are and
// the answers read without the game's models between.
TEST_F(ServerFriendsTest, RequestsThatNameNoOneOrNoPageAreRefusedAndTheLinkStays) {
    RawClient client(server->port());
    ASSERT_EQ(logIn(client, 4).iResultID, SVR_RESULT_OK);
    // Sends one request and takes the next package as its answer, so the command is checked before
    // the caller decodes the body. All requests share one link, so a refusal that closed it would
    // fail those that follow.
    const auto answerTo = [&](SvrCmdId command, const kesh::Structure auto& body) {
        client.request(command, body);
        const auto package = awaitPackage(client);
        EXPECT_TRUE(package);
        if (package) {
            EXPECT_EQ(package->stMsg.stHead.iCmd, command);
        }
        return package ? package->stMsg.vecBody : kesh::Bytes{};
    };

    // The computer's seats, a resident beyond the last and an account that does not exist.
    for (const uint32_t uin : {3u, kFirstResidentUin + 45, 99999u}) {
        // The 45 residents run from 5001 to 5045, so 5001 + 45 = 5046 is the first number past
        // them. Both a question and a change must be refused.
        EXPECT_EQ(kesh::decode<TResponseGetRelation>(
                      answerTo(SVRCMD_GET_RELATION, TRequestGetRelation{.uUin = uin}))
                      .iResultID,
                  1)
            << uin;
        EXPECT_EQ(kesh::decode<TResponseFollow>(
                      answerTo(SVRCMD_ADD_FOLLOW, TRequestFollow{.tUserID = {.uUin = uin}}))
                      .iResultID,
                  1)
            << uin;
    }
    // Each of these has a single fault, a negative start, a negative count or an unknown kind, so
    // each check is tested alone.
    const TRequestFriends badPages[] = {
        {.iCount = 20, .iStartIndex = -20},
        {.iCount = -1, .iStartIndex = 0},
        {.eFriendsType = static_cast<E_FRIENDS_TYPE>(3), .iCount = 20, .iStartIndex = 0},
    };
    for (const TRequestFriends& asked : badPages) {
        const auto answer = kesh::decode<TResponseFriends>(answerTo(SVRCMD_GET_FRIENDS, asked));
        EXPECT_EQ(answer.iResultID, 1) << asked.iStartIndex << " " << asked.iCount;
        EXPECT_TRUE(answer.vecFriends.empty());
    }
    // Past the end there is an empty page; a page holds no more than the server gives at once.
    const auto beyond = kesh::decode<TResponseFriends>(
        answerTo(SVRCMD_GET_FRIENDS, TRequestFriends{.iCount = 20, .iStartIndex = 60}));
    // Unlike a refused page, this one has the OK result, repeats the start that was asked for and
    // still tells the full total.
    EXPECT_EQ(beyond.iResultID, SVR_RESULT_OK);
    EXPECT_EQ(beyond.iStartIndex, 60);
    EXPECT_EQ(beyond.iTotalCount, 45);
    EXPECT_TRUE(beyond.vecFriends.empty());
    // A count far above what there is gives the 45 friends there are; it is not refused.
    EXPECT_EQ(kesh::decode<TResponseFriends>(answerTo(SVRCMD_GET_FRIENDS, TRequestFriends{.iCount = 1 << 30}))
                  .vecFriends.size(),
              45u);

    // The ranking of friends is empty, and well formed.
    const auto rank = kesh::decode<TResponseFriendsRank>(answerTo(
        SVRCMD_GET_FRIENDS_RANK,
        TRequestFriendsRank{.iRankKind = 1, .iCount = 20, .vecRankRules = {{.eRuleType = RANK_RULE_1}}}));
    EXPECT_TRUE(rank.vecRankInfos.empty());
}

TEST_F(ServerFriendsTest, ABodyThatDoesNotFitItsCommandDropsTheLinkAndChangesNothing) {
    // The follow's target is a structure; a bare number in its place is no follow.
    for (const SvrCmdId command :
         {SVRCMD_GET_FRIENDS, SVRCMD_GET_FRIENDS_RANK, SVRCMD_GET_RELATION, SVRCMD_ADD_FOLLOW,
          SVRCMD_UN_FOLLOW, SVRCMD_BLOCK_FOLLOW, SVRCMD_UN_BLOCK_FOLLOW}) {
        // The server ends the link at each such body, so every command needs a client and a login
        // of its own.
        RawClient client(server->port());
        ASSERT_EQ(logIn(client, 5).iResultID, SVR_RESULT_OK);
        // The number is a real resident's, so a follow or block wrongly read from it would show in
        // the relation checked at the end.
        client.request(command, TNumber{.iValue = kFirstResidentUin});
        EXPECT_TRUE(awaitEnd(client)) << command;
    }
    // A new login also shows that the server still serves the account after all the dropped links.
    ASSERT_EQ(logIn(5), SVR_RESULT_OK);
    EXPECT_EQ(page(0).iTotalCount, 45);
    EXPECT_EQ(relationTo(residentId(kFirstResidentUin)),
              (std::vector<bool>{false, false, true, false, false}));
}

// The friend list beside tables that seat players: every kind of row.

/// Seats the residents who wait, play, watch or play in a contest, and one account, as the tables would.
class SeatedPlayers : public practice::Whereabouts {
public:
    // Takes the place of the real tables, giving fixed answers from each resident's activity, so
    // the friend list can be tested without any table running.
    TUserGameState whereIs(uint32_t uin) const override {
        if (uin == seatedAccount)
            return {.eGameState = GAME_STATE_PLAYING, .iZoneID = ZONE_ONLINE, .iRoomID = 1, .iTableID = 9};
        const practice::Resident* resident = practice::findResident(uin);
        if (!resident) return {.eGameState = GAME_STATE_NONE};
        using enum practice::Resident::Activity;
        // Gives each resident a table number of its own, counted from 1: 5001 is at table 1 and
        // 5010 at table 10. Watchers are all put at table 2 instead.
        const int table = static_cast<int>(uin - kFirstResidentUin + 1);
        switch (resident->activity) {
            case Waiting:
                return {.eGameState = GAME_STATE_WAITING,
                        .iZoneID = ZONE_ONLINE,
                        .iRoomID = 1,
                        .iTableID = table};
            case Playing:
                return {.eGameState = GAME_STATE_PLAYING,
                        .iZoneID = ZONE_ONLINE,
                        .iRoomID = 1,
                        .iTableID = table};
            case Watching:
                return {
                    .eGameState = GAME_STATE_WATCHING, .iZoneID = ZONE_ONLINE, .iRoomID = 1, .iTableID = 2};
            case ContestPlaying:
                return {.eGameState = GAME_STATE_CONTEST_PLAYING,
                        .iZoneID = ZONE_CONTEST,
                        .iRoomID = 1,
                        .iTableID = table};
            // Offline residents and those only signed up for a contest have no seat here. The
            // sign-up state that the test expects is never returned by this class, so the friend
            // list must supply it itself.
            default: return {.eGameState = GAME_STATE_NONE};
        }
    }
    // Set by a test after the account's login, when its number is known. It is read at every call,
    // so the next list already shows it.
    uint32_t seatedAccount = 0;
};

// Keeps answers in the order they were given instead of sending them. The link's number is
// dropped, so a test must know whose answer it reads.
class Recorder : public practice::Outbox {
public:
    void answer(practice::Link::Id, practice::Answer answer) override {
        answers.push_back(std::move(answer));
    }
    void closeAfterSending(practice::Link::Id) override {}
    std::vector<practice::Answer> answers;
};

// Drives the friend service directly, with no network: logIn() opens a session on a made-up link
// number, and ask() hands a request to the service together with that link's session.
class SocialTest : public testing::Test {
protected:
    SocialTest() : accounts(data.path()), sessions(accounts, controls, outbox) {}

    // The open ID is needed only for the login. Later requests leave it empty, because the link
    // already leads to the session.
    practice::Request request(SvrCmdId command, const kesh::Structure auto& body,
                              const std::string& openId = {}) {
        practice::Request made{.body = kesh::encode(body)};
        made.package.stMsg.stHead.iCmd = command;
        made.package.sOpenID = openId;
        return made;
    }
    // The session must exist after the login, since the result of find() is dereferenced
    // unchecked. The reference points into the sessions' own store, so it must not be used once
    // forget() has been called for the link.
    const practice::Session& logIn(practice::Link::Id link, int n) {
        const std::string number = std::to_string(n);
        sessions.handle(
            link,
            request(SVRCMD_LOGIN, TRequestLogin{.iCode = kLoginCode, .sAccessToken = "practice-" + number},
                    "player-" + number));
        return *sessions.find(link);
    }
    // Earlier answers, such as those to logins, are cleared first, so the one left belongs to this
    // request. None or several is an error, thrown because ASSERT cannot be used in a function
    // that returns a value.
    template <class Answer>
    Answer ask(practice::Link::Id link, SvrCmdId command, const kesh::Structure auto& body) {
        outbox.answers.clear();
        social.handle(link, request(command, body), sessions.find(link));
        if (outbox.answers.size() != 1) throw std::runtime_error("no single answer");
        return kesh::decode<Answer>(outbox.answers[0].body);
    }

    // Members are built in this order, and each is given ones above it: the accounts need the
    // folder, the sessions need the accounts, controls and outbox, and the service needs nearly
    // all of them. Reordering them would hand out references to things not yet built.
    TempFolder data;
    practice::Controls controls;
    Recorder outbox;
    practice::AccountStore accounts;
    practice::Sessions sessions;
    SeatedPlayers seated;
    // One fixed moment, given to the service and used by the tests as the base for the times at
    // which friends were last online.
    const std::chrono::system_clock::time_point started = std::chrono::system_clock::now();
    practice::Social social{accounts, sessions, seated, outbox, "http://heads", data.path(), started};
};

TEST_F(SocialTest, TheFirstPageShowsEveryKindOfRow) {
    const practice::Session& me = logIn(1, 1);
    const auto list = ask<TResponseFriends>(1, SVRCMD_GET_FRIENDS, TRequestFriends{.iCount = kPage});
    ASSERT_EQ(list.vecFriends.size(), 20u);

    const int64_t startedAt =
        std::chrono::duration_cast<std::chrono::seconds>(started.time_since_epoch()).count();
    std::set<int> kinds;
    std::set<int64_t> awayTimes;
    for (const TGameFriendInfo& row : list.vecFriends) {
        // Nobody has been followed yet, so every row is a resident's and the lookup finds one.
        const practice::Resident& resident = *practice::findResident(row.uUin);
        const TPlayerState& presence = row.stState.stPlayerState;
        const TUserGameState& where = row.stState.stUserGameState;
        if (resident.activity == practice::Resident::Activity::Offline) {
            EXPECT_EQ(presence.iOnline, 0) << row.uUin;
            // Hours or days ago, so that the row tells how long.
            EXPECT_LE(presence.lLastOnlineTime, startedAt - 3600) << row.uUin;
            // Five days are 432,000 seconds. Offline rows are then skipped, so the kinds gathered
            // here have no entry for them.
            EXPECT_GE(presence.lLastOnlineTime, startedAt - 5 * 24 * 3600) << row.uUin;
            awayTimes.insert(presence.lLastOnlineTime);
            continue;
        }
        EXPECT_EQ(presence.iOnline, 1) << row.uUin;
        kinds.insert(where.eGameState);
        // Only the zone is checked for contests, because a resident who is merely signed up has no
        // table.
        if (where.eGameState == GAME_STATE_CONTEST_PLAYING || where.eGameState == GAME_STATE_CONTEST_SIGNUP) {
            EXPECT_EQ(where.iZoneID, ZONE_CONTEST);
        } else if (where.eGameState != GAME_STATE_NONE) {
            // The table to join or watch is the one the tables name.
            EXPECT_EQ(where.iZoneID, seated.whereIs(row.uUin).iZoneID);
            EXPECT_EQ(where.iTableID, seated.whereIs(row.uUin).iTableID);
        }
        EXPECT_GT(row.lPoints, 0);
    }
    EXPECT_EQ(kinds,
              (std::set<int>{GAME_STATE_NONE, GAME_STATE_WAITING, GAME_STATE_PLAYING, GAME_STATE_WATCHING,
                             GAME_STATE_CONTEST_SIGNUP, GAME_STATE_CONTEST_PLAYING}));
    // At least two different times, so the away rows do not all tell the same one.
    EXPECT_GE(awayTimes.size(), 2u);

    // A followed account at a table shows it while it has a session, and is offline once it has none.
    const practice::Session& friendSession = logIn(2, 2);
    // The number is copied now, because the session it comes from is forgotten further down.
    const uint32_t friendUin = friendSession.uin;
    seated.seatedAccount = friendUin;
    ask<TResponseFollow>(1, SVRCMD_ADD_FOLLOW, TRequestFollow{.tUserID = {.uUin = friendUin}});
    // A followed account comes before the residents, so a page of one row is enough to get it.
    auto first = ask<TResponseFriends>(1, SVRCMD_GET_FRIENDS, TRequestFriends{.iCount = 1}).vecFriends.at(0);
    EXPECT_EQ(first.uUin, friendUin);
    EXPECT_EQ(first.stState.stPlayerState.iOnline, 1);
    EXPECT_EQ(first.stState.stUserGameState.eGameState, GAME_STATE_PLAYING);
    EXPECT_EQ(first.stState.stUserGameState.iTableID, 9);

    // The seat at table 9 stays as it was, so the row goes offline because the session has ended,
    // not because the table has.
    sessions.forget(2);
    first = ask<TResponseFriends>(1, SVRCMD_GET_FRIENDS, TRequestFriends{.iCount = 1}).vecFriends.at(0);
    EXPECT_EQ(first.stState.stPlayerState.iOnline, 0);
    EXPECT_GE(first.stState.stPlayerState.lLastOnlineTime, startedAt);
    EXPECT_NE(me.uin, friendUin);
}

TEST_F(SocialTest, ADamagedRelationsFileStopsTheServerAndIsLeftAsItIs) {
    // The text is valid JSON, but "x" stands where a number belongs, so it is the content that has
    // to be refused, not the syntax.
    const std::string damaged = R"({"follows": [[10001, "x"]], "blocks": []})";
    std::filesystem::create_directories(data.path() + "other");
    // The stream is a temporary and is closed at the end of this statement, so the text is on disk
    // before it is read.
    std::ofstream(data.path() + "other/relations.json") << damaged;
    EXPECT_THROW(practice::Relations(data.path() + "other"), std::runtime_error);
    std::ifstream kept(data.path() + "other/relations.json");
    // The file is compared to the letter, so replacing it with an empty or repaired one would
    // fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
}

TEST(ResidentHeads, EveryResidentHasAHeadOfItsOwn) {
    std::set<std::string> heads;
    // Equal pictures fall together in the set, so its size matches the number of residents only if
    // no two heads are alike.
    for (const practice::Resident& resident : kResidents) heads.insert(practice::headPicture(resident.uin));
    EXPECT_EQ(heads.size(), kResidents.size());
}

}  // namespace
