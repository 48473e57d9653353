#pragma once

#include <cstdint>

/// An IPv4 address in network byte order; 0 is none.
using Ipv4Address = uint32_t;

/// The state of a socket, and so of its connection and its link.
enum ConnStatus {
    CONN_STATUS_CLOSED = 0,   ///< no socket
    CONN_STATUS_CREATED = 1,  ///< a socket that is not connected
    CONN_STATUS_CONNECTED = 2,
    CONN_STATUS_SEND_ERROR = 3,  ///< a send has failed
    CONN_STATUS_CONNECTING = 4,
    CONN_STATUS_SHUT = 5,  ///< closed after an error or on request; the owner is to reconnect
};

/// What the operations of the TCP layer return.
enum NetResult {
    NET_OK = 0,
    NET_IN_PROGRESS = 1,

    // A non-blocking connect that could not start.
    NET_CONNECT_WRONG_STATE = 2,
    NET_CONNECT_ERROR = 3,
    NET_CONNECT_NO_ADDRESS = 4,

    NET_REFUSED = -1,  ///< not in this state, or not with this argument
    NET_BLOCKED = -2,  ///< the tail of an earlier frame is still unsent
    NET_SEND_ERROR = -3,
    NET_RECEIVE_ERROR = -4,

    // A blocking connect that failed.
    NET_NO_SOCKET = -2,
    NET_NOT_CONNECTED = -3,
};
