#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SdkConstants.h"

// What the platform SDK reports, copied out of its Java objects. A null text there is an empty one here.
// A `flag` is an SdkFlag, and a `platform` an _ePlatform, but the SDK may give other values too.

/// One credential of a login. Its value is a secret: never log it.
struct TokenRet {
    int type = 0;  ///< a TokenType
    std::string value;
    int64_t expiration = 0;
};

/// The result of a login or a token refresh, or the stored login record.
struct loginRet_ {
    int flag = 0;
    std::string desc;
    int platform = PLATFORM_NONE;
    std::string open_id;
    std::vector<TokenRet> token;
    std::string user_id;
    std::string pf;
    std::string pf_key;
};

struct KVPair {
    std::string key;
    std::string value;
};

/// The app was started, or brought forward, by a link in the messenger or the chat app.
struct WakeupRet {
    int flag = 0;
    int platform = PLATFORM_NONE;
    std::string media_tag_name;
    std::string open_id;  ///< of the account that opened the link
    std::string desc;
    std::string lang;
    std::string country;
    std::string messageExt;       ///< the chat app's invitation
    std::vector<KVPair> extInfo;  ///< holds the messenger's
};

struct ShareRet {
    int platform = PLATFORM_NONE;
    int flag = 0;
    std::string desc;
    std::string extInfo;
};

/// A friend, or someone nearby.
struct PersonInfo {
    std::string nickName;
    std::string openId;
    std::string gender;
    std::string pictureSmall;
    std::string pictureMiddle;
    std::string pictureLarge;
    std::string province;
    std::string city;
    bool isFriend = false;
    int distance = 0;
    std::string lang;
    std::string country;
    std::string gpsCity;
};

struct RelationRet {
    int flag = 0;
    std::string desc;
    std::vector<PersonInfo> persons;
};

struct LocationRet {
    int flag = 0;
    std::string desc;
    double longitude = 0;
    double latitude = 0;
};

/// A picture of a notice.
struct PicInfo {
    int screenDir = 0;
    std::string picUrl;
    std::string picHash;
};

/// A notice of the SDK's notice service.
struct NoticeInfo {
    std::string msg_id;
    std::string open_id;
    std::string url;
    int type = 0;
    std::string scene;
    std::string start_time;
    std::string end_time;
    int content_type = 0;
    std::string content_url;
    std::vector<PicInfo> pics;
    std::string title;
    std::string content;
};

/// An advertisement that the SDK showed or closed.
struct ADRet {
    std::string viewTag;
    int scene = 0;  ///< an _eADType
};
