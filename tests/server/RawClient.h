#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "net/proto/LoginProto.h"
#include "net/session/SessionKey.h"
#include "net/tcp/Frames.h"
#include "util/Utils.h"

/// A client of the game server that is only bytes on a socket: it says what the test says, and shows what
/// comes back. It never waits; whoever steps the server polls it.
class RawClient {
public:
    explicit RawClient(uint16_t port) {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~RawClient() { ::close(m_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void sendBytes(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void sendPayload(std::string_view payload) { sendBytes(makeFrame(payload).value()); }

    /// Enciphered, as the game's are, once logged in.
    void request(SvrCmdId command, const kesh::Structure auto& body, const std::string& openId = {}) {
        TarenCommProto::TPackage package{.uUin = uin, .sOpenID = openId.empty() ? m_openId : openId};
        package.stMsg.stHead.iCmd = command;
        package.stMsg.vecBody = kesh::encode(body);
        const bool plain = key.empty() || command == SVRCMD_HELLO || command == SVRCMD_LOGIN;
        if (!plain) {
            Utils::encryptBytes(package.stMsg.vecBody, package.stMsg.vecBody, key);
            package.iFlags = TarenCommProto::TPackage::kEncrypted;
        }
        const kesh::Bytes bytes = kesh::encode(package);
        sendPayload({bytes.data(), bytes.size()});
    }

    void sendLogin(const std::string& openId, const std::string& token) {
        m_openId = openId;
        request(SVRCMD_LOGIN,
                TarenZoneProto::TRequestLogin{.iCode = TarenZoneProto::kLoginCode, .sAccessToken = token});
    }

    /// The next package that has come, its body deciphered. A login answer that succeeds opens the session.
    std::optional<TarenCommProto::TPackage> take() {
        receive();
        std::optional<std::string> frame = m_received.takeFrame();
        if (!frame) return std::nullopt;
        auto package =
            kesh::decode<TarenCommProto::TPackage>(std::string_view(*frame).substr(kFrameHeaderSize));
        kesh::Bytes& body = package.stMsg.vecBody;
        if (package.iFlags & TarenCommProto::TPackage::kEncrypted) {
            if (!Utils::decryptBytes(body, body, key))
                throw std::runtime_error("an answer does not decipher");
        }
        if (package.stMsg.stHead.iCmd == SVRCMD_LOGIN && package.stMsg.stHead.iResult == 0) {
            const auto answer = kesh::decode<TarenZoneProto::TResponseLogin>(body);
            if (answer.iResultID == SVR_RESULT_OK) {
                uin = answer.uUin;
                kesh::Bytes sealed(answer.sEncryptKey.begin(), answer.sEncryptKey.end());
                if (!Utils::decryptBytes(sealed, sealed, sessionKeySeal(uin)) || sealed.size() != 16)
                    throw std::runtime_error("the session key does not open");
                key.assign(sealed.begin(), sealed.end());
            }
        }
        return package;
    }

    /// Whether the server has ended the connection, after all that came before it was taken.
    bool hasEnded() {
        receive();
        return m_ended && m_received.size() == 0;
    }

    uint32_t uin = 0;
    std::string key;

private:
    void receive() {
        char buffer[4096];
        for (ssize_t count; (count = ::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT)) != 0;) {
            if (count < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK) m_ended = true;
                return;
            }
            m_received.append({buffer, static_cast<std::size_t>(count)});
        }
        m_ended = true;
    }

    int m_socket = -1;
    std::string m_openId;
    FrameBuffer m_received;
    bool m_ended = false;
};
