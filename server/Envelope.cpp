#include "server/Envelope.h"

#include <random>

#include "net/session/SessionKey.h"
#include "util/CCrypt.h"

namespace practice {
namespace {

using TarenCommProto::TPackage;

const uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// The body cipher, as the client's Utils::encryptBytes and decryptBytes apply it.
std::optional<kesh::Bytes> encipher(kesh::BytesView plain, std::string_view key) {
    if (key.size() < CCrypt::kKeySize) return std::nullopt;
    const CCrypt cipher(bytesOf(key), CCrypt::kTea, CCrypt::kTea);
    int size = cipher.FindEncryptSize(static_cast<int>(plain.size()));
    std::vector<uint8_t> out(size);
    cipher.Encrypt(reinterpret_cast<const uint8_t*>(plain.data()), static_cast<int>(plain.size()), out.data(),
                   size);
    return kesh::Bytes(out.begin(), out.begin() + size);
}

std::optional<kesh::Bytes> decipher(kesh::BytesView sealed, std::string_view key) {
    if (key.size() < CCrypt::kKeySize) return std::nullopt;
    const CCrypt cipher(bytesOf(key), CCrypt::kTea, CCrypt::kTea);
    std::vector<uint8_t> out(sealed.size());
    int size = static_cast<int>(out.size());
    if (!cipher.Decrypt(reinterpret_cast<const uint8_t*>(sealed.data()), static_cast<int>(sealed.size()),
                        out.data(), size)) {
        return std::nullopt;
    }
    return kesh::Bytes(out.begin(), out.begin() + size);
}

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
        std::optional<kesh::Bytes> plain = decipher(body, sessionKey);
        if (!plain) return std::nullopt;
        request.body = std::move(*plain);
    } else {
        request.body = std::move(body);
    }
    body.clear();
    return request;
}

std::string sealAnswer(const Answer& answer, uint32_t uin, const std::string& sessionKey) {
    static int32_t sequence = 0;
    TPackage package{.uUin = uin, .iSeqID = ++sequence};
    package.stMsg.stHead = {.iCmd = answer.command, .iResult = answer.headResult};
    std::optional<kesh::Bytes> sealed;
    // A result in the head makes the body count for nothing, so it goes as it is.
    const bool plain =
        sessionKey.empty() || isAlwaysPlain(answer.command) || answer.headResult != SVR_RESULT_OK;
    if (!plain) sealed = encipher(answer.body, sessionKey);
    package.iFlags = sealed ? TPackage::kEncrypted : 0;
    package.stMsg.vecBody = sealed ? std::move(*sealed) : answer.body;
    const kesh::Bytes bytes = kesh::encode(package);
    return {bytes.begin(), bytes.end()};
}

bool isAlwaysPlain(SvrCmdId command) {
    return command == SVRCMD_HELLO || command == SVRCMD_LOGIN || command == SVRCMD_RESOURCE;
}

std::string sealSessionKey(const std::string& sessionKey, uint32_t uin) {
    const std::optional<kesh::Bytes> sealed =
        encipher({sessionKey.data(), sessionKey.size()}, sessionKeySeal(uin));
    return sealed ? std::string(sealed->begin(), sealed->end()) : std::string();
}

std::string newSessionKey() {
    static std::random_device source;
    std::string key(CCrypt::kKeySize, '\0');
    for (char& byte : key) byte = static_cast<char>(source() & 0xFF);
    return key;
}

}  // namespace practice
