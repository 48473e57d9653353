/*
 * Turns payloads into requests and answers into payloads, with a TPackage around a body that may
 * be enciphered under the session key. openRequest goes by the flag in the package, while
 * sealAnswer decides by the key, the command and the head result, and sets the same flag to match
 * what it did.
 */
#include "server/Envelope.h"

#include <random>

#include "net/session/SessionKey.h"
#include "util/CCrypt.h"

namespace practice {
namespace {

using TarenCommProto::TPackage;

}  // namespace

std::optional<Request> openRequest(std::string_view payload, const std::string& sessionKey) {
    Request request;
    try {
        request.package = kesh::decode<TPackage>(payload);
    } catch (const kesh::VyxException&) {
        return std::nullopt;
    }
    kesh::Bytes& body = request.package.stMsg.vecBody;
    if (request.package.iFlags & TPackage::kEncrypted) {
        std::optional<kesh::Bytes> plain = CCrypt::decryptWhole(body, sessionKey);
        if (!plain) return std::nullopt;
        request.body = std::move(*plain);
    } else {
        request.body = std::move(body);
    }
    // A moved-from vector has no promised content, and after deciphering the old bytes are still
    // here. Clearing covers both, so the body is found in request.body alone.
    body.clear();
    return request;
}

std::string sealAnswer(const Answer& answer, uint32_t uin, const std::string& sessionKey) {
    // One count for all links: the first answer has 1, and a client sees gaps wherever others were
    // answered in between.
    static int32_t sequence = 0;
    TPackage package{.uUin = uin, .iSeqID = ++sequence};
    package.stMsg.stHead = {.iType = answer.type, .iCmd = answer.command, .iResult = answer.headResult};
    std::optional<kesh::Bytes> sealed;
    // A result in the head makes the body count for nothing, so it goes as it is.
    const bool plain =
        sessionKey.empty() || isAlwaysPlain(answer.command) || answer.headResult != SVR_RESULT_OK;
    if (!plain) sealed = CCrypt::encryptWhole(answer.body, sessionKey);
    package.iFlags = sealed ? TPackage::kEncrypted : 0;
    if (sealed) {
        package.stMsg.vecBody = std::move(*sealed);
    } else {
        package.stMsg.vecBody = answer.body;
    }
    const kesh::Bytes bytes = kesh::encode(package);
    return {bytes.begin(), bytes.end()};
}

bool isAlwaysPlain(SvrCmdId command) {
    return command == SVRCMD_HELLO || command == SVRCMD_LOGIN || command == SVRCMD_RESOURCE;
}

std::string sealSessionKey(const std::string& sessionKey, uint32_t uin) {
    const std::optional<kesh::Bytes> sealed =
        CCrypt::encryptWhole({sessionKey.data(), sessionKey.size()}, sessionKeySeal(uin));
    // An empty string tells the caller that sealing failed.
    return sealed ? std::string(sealed->begin(), sealed->end()) : std::string();
}

std::string newSessionKey() {
    static std::random_device source;
    std::string key(CCrypt::kKeySize, '\0');
    // One draw for each byte, of which the low eight bits are kept.
    for (char& byte : key) byte = static_cast<char>(source() & 0xFF);
    return key;
}

}  // namespace practice
