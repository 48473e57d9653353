#pragma once

#include "server/Envelope.h"
#include "server/Link.h"

namespace practice {

/// Where the parts of the server send what they have to say to a link.
class Outbox {
public:
    virtual ~Outbox() = default;
    /// Sealed for the session of the link, if it has one. A link that has gone takes nothing.
    virtual void answer(Link::Id link, Answer answer) = 0;
    virtual void closeAfterSending(Link::Id link) = 0;

    void answer(Link::Id link, SvrCmdId command, const kesh::Structure auto& body) {
        answer(link, Answer{command, kesh::encode(body)});
    }
};

}  // namespace practice
