// A client that misbehaves loses its own link, and no other.

#include "net/tcp/Frames.h"
#include "server/ServerTest.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;

namespace {

using ServerLinkTest = ServerTest;

std::string payloadOf(const TPackage& package) {
    const kesh::Bytes bytes = kesh::encode(package);
    return {bytes.begin(), bytes.end()};
}

TEST_F(ServerLinkTest, AClientThatSendsNonsenseIsDroppedAndOthersStayServed) {
    ASSERT_EQ(logIn(3), SVR_RESULT_OK);

    TPackage enciphered{.iFlags = TPackage::kEncrypted};
    enciphered.stMsg = {.stHead = {.iCmd = SVRCMD_AREA_LIST}, .vecBody = kesh::Bytes(16, 'x')};
    TPackage wrongBody;
    wrongBody.stMsg = {.stHead = {.iCmd = SVRCMD_LOGIN}, .vecBody = kesh::encode(TNumber{.iValue = 5})};
    const std::pair<const char*, std::string> nonsense[] = {
        {"a frame too short for a package", std::string("\x00\x02", 2)},
        {"a frame that holds no package", *makeFrame("GET / HTTP/1.1\r\n\r\n")},
        {"a body enciphered without a session", *makeFrame(payloadOf(enciphered))},
        {"a body that is not its command's", *makeFrame(payloadOf(wrongBody))},
    };
    for (const auto& [what, bytes] : nonsense) {
        RawClient client(server->port());
        client.sendBytes(bytes);
        EXPECT_TRUE(awaitEnd(client)) << what;
        EXPECT_FALSE(client.take()) << what;
    }

    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    sdk.requestAreaList();
    EXPECT_TRUE(awaitMsg(MSG_AREA_LIST_UPDATED));
}

TEST_F(ServerLinkTest, AClientThatReadsNothingIsDroppedOnceItsAnswersPileUp) {
    RawClient greedy(server->port());
    RawClient patient(server->port());
    // Resource answers are long, and a client may ask for them before it logs in.
    const kesh::Bytes request =
        kesh::encode(TPackage{.stMsg = {
                                  .stHead = {.iCmd = SVRCMD_RESOURCE},
                                  .vecBody = kesh::encode(TRequestResource{.sFileName = "UpdateGame.xml"}),
                              }});
    const std::string frame = *makeFrame({request.data(), request.size()});
    std::string many;
    for (int i = 0; i < 200; ++i) many += frame;
    poll();
    ASSERT_EQ(server->linkCount(), 2);
    for (int round = 0; round < 200 && server->linkCount() == 2; ++round) {
        greedy.sendBytes(many);
        for (int i = 0; i < 5; ++i) poll();
    }
    EXPECT_EQ(server->linkCount(), 1);

    patient.sendBytes(frame);
    const auto answer = awaitPackage(patient);
    ASSERT_TRUE(answer);
    EXPECT_EQ(kesh::decode<TResponseResource>(answer->stMsg.vecBody).iResultID, SVR_RESULT_OK);
}

}  // namespace
