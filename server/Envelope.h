#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/proto/CommProto.h"

namespace practice {

/// A request as it came: its envelope, and its body in the clear.
struct Request {
    TarenCommProto::TPackage package;
    kesh::Bytes body;

    SvrCmdId command() const { return package.stMsg.stHead.iCmd; }
    const std::string& openId() const { return package.sOpenID; }
};

/// Reads a payload. Nothing when it is no package, or when its body does not decipher under the key.
std::optional<Request> openRequest(std::string_view payload, const std::string& sessionKey);

/// What goes back: a command and its body, or only a result in the head.
struct Answer {
    SvrCmdId command;
    kesh::Bytes body;
    int32_t headResult = SVR_RESULT_OK;
    /// A push that the client tells apart from the answer to its own request, as table chat does.
    TarenCommProto::E_MSG_TYPE type = TarenCommProto::MSG_TYPE_PLAIN;
};

/// The payload of an answer. The body is enciphered when there is a key, as the client does its own.
std::string sealAnswer(const Answer& answer, uint32_t uin, const std::string& sessionKey);

/// The commands whose bodies always go in the clear.
bool isAlwaysPlain(SvrCmdId command);

/// The session key, sealed for the login answer.
std::string sealSessionKey(const std::string& sessionKey, uint32_t uin);
/// Sixteen random bytes.
std::string newSessionKey();

}  // namespace practice
