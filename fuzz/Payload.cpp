// The session, on what a server sends. An input is a row of messages, each a byte that chooses a command, two
// bytes of length, and the body. Where the byte chooses none, the body is the whole payload.

#include "Fuzz.h"
#include "core/ManageMsg.h"
#include "engine/io/Files.h"
#include "net/models/GameInfoModel.h"
#include "net/models/RankRangeModel.h"
#include "net/session/MsgSDK.h"
#include "support/TempFolder.h"
#include "util/Utils.h"

namespace {

constexpr int kTableCommands = 100;  // the bytes from here on stand for 86000 and up; those below for 85000
constexpr int kNoCommand = 200;

void start() {
    static const TempFolder data;
    engine::files::setWritablePath(data.path());
    // With an archive waiting, no description can start a download.
    engine::files::write(Utils::getWritableDir() + "ResUpdate.zip", "");
    MsgSDK::Get()->Initialize();
}

kesh::Bytes payloadOf(int choice, std::string_view text) {
    const kesh::Bytes body(text.begin(), text.end());
    if (choice >= kNoCommand) return body;
    const auto cmd = SvrCmdId(choice < kTableCommands ? 85000 + choice : 86000 + choice - kTableCommands);
    return kesh::encode(TarenCommProto::TPackage{.stMsg = {.stHead = {.iCmd = cmd}, .vecBody = body}});
}

// As the scenes would, afterwards.
void readModels() {
    GameInfoModel& table = *GameInfoModel::Get();
    for (const auto& player : table.getPlayerInfos()) {
        check(isSeat(table.switchSeatidtoViewid(player.nSeatID)), "every player has one of the four views");
        RankRangeModel::Get()->getRankRange(player.lPoints);
    }
    RankRangeModel::Get()->getRankRange(1);
    table.genInviteJoinString();
    table.clearMyAllinfo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool started = (start(), true);
    GameInfoModel::Get()->clearAllInfo();

    FuzzInput input(data, size);
    while (!input.rest().empty()) {
        const int choice = input.takeByte();
        const int highLength = input.takeByte();
        const kesh::Bytes payload = payloadOf(choice, input.take(highLength << 8 | input.takeByte()));
        MsgSDK::Get()->OnRecvData({payload.data(), payload.size()});
        readModels();
    }
    ManageMsg::Get()->removeMsgAll();
    return 0;
}
