#include "platform/SdkObjects.h"

#include <cmath>

#include "platform/SdkJni.h"

namespace sdkjni {
namespace {

TokenRet tokenFrom(JNIEnv* env, jobject token) {
    FieldReader fields(env, token);
    TokenRet record;
    record.type = fields.getInt("type");
    record.value = fields.getText("value");
    record.expiration = fields.getLong("expiration");
    return record;
}

KVPair pairFrom(JNIEnv* env, jobject pair) {
    FieldReader fields(env, pair);
    KVPair record;
    record.key = fields.getText("key");
    record.value = fields.getText("value");
    return record;
}

// Truncated toward zero; what no int can hold is 0.
int distanceOf(float distance) {
    return std::isfinite(distance) && std::fabs(distance) < 2e9f ? static_cast<int>(distance) : 0;
}

PersonInfo personFrom(FieldReader& fields) {
    PersonInfo record;
    record.nickName = fields.getText("nickName");
    record.openId = fields.getText("openId");
    record.gender = fields.getText("gender");
    record.pictureSmall = fields.getText("pictureSmall");
    record.pictureMiddle = fields.getText("pictureMiddle");
    record.pictureLarge = fields.getText("pictureLarge");
    record.province = fields.getText("province");
    record.city = fields.getText("city");
    return record;
}

PersonInfo friendFrom(JNIEnv* env, jobject person) {
    FieldReader fields(env, person);
    PersonInfo record = personFrom(fields);
    record.isFriend = fields.getBool("isFriend");
    record.distance = distanceOf(fields.getFloat("distance"));
    record.lang = fields.getText("lang");
    record.country = fields.getText("country");
    record.gpsCity = fields.getText("gpsCity");
    return record;
}

PersonInfo nearbyFrom(JNIEnv* env, jobject person) {
    FieldReader fields(env, person);
    PersonInfo record = personFrom(fields);
    record.distance = distanceOf(fields.getFloat("distance"));
    record.isFriend = fields.getBool("isFriend");
    return record;
}

RelationRet relationFrom(JNIEnv* env, jobject ret, PersonInfo (*person)(JNIEnv*, jobject)) {
    FieldReader fields(env, ret);
    RelationRet record;
    record.flag = fields.getInt("flag");
    record.desc = fields.getText("desc");
    record.persons = fields.getVector("persons", person);
    return record;
}

PicInfo pictureFrom(JNIEnv* env, jobject picture) {
    FieldReader fields(env, picture);
    PicInfo record;
    record.screenDir = fields.getEnum("mScreenDir", "Lcom/marnet/pelm/notice/eMSG_SCREENDIR;");
    record.picUrl = fields.getText("mPicUrl");
    record.picHash = fields.getText("mPicHash");
    return record;
}

}  // namespace

loginRet_ loginRetFrom(JNIEnv* env, jobject ret) {
    FieldReader fields(env, ret);
    loginRet_ record;
    record.flag = fields.getInt("flag");
    record.desc = fields.getText("desc");
    record.platform = fields.getInt("platform");
    record.open_id = fields.getText("open_id");
    record.token = fields.getVector("token", tokenFrom);
    record.user_id = fields.getText("user_id");
    record.pf = fields.getText("pf");
    record.pf_key = fields.getText("pf_key");
    return record;
}

WakeupRet wakeupRetFrom(JNIEnv* env, jobject ret) {
    FieldReader fields(env, ret);
    WakeupRet record;
    record.flag = fields.getInt("flag");
    record.platform = fields.getInt("platform");
    record.open_id = fields.getText("open_id");
    record.media_tag_name = fields.getText("media_tag_name");
    record.desc = fields.getText("desc");
    record.lang = fields.getText("lang");
    record.country = fields.getText("country");
    record.messageExt = fields.getText("messageExt");
    record.extInfo = fields.getVector("extInfo", pairFrom);
    return record;
}

ShareRet shareRetFrom(JNIEnv* env, jobject ret) {
    FieldReader fields(env, ret);
    ShareRet record;
    record.platform = fields.getInt("platform");
    record.flag = fields.getInt("flag");
    record.desc = fields.getText("desc");
    record.extInfo = fields.getText("extInfo");
    return record;
}

RelationRet relationRetFrom(JNIEnv* env, jobject ret) {
    return relationFrom(env, ret, friendFrom);
}

RelationRet nearbyRetFrom(JNIEnv* env, jobject ret) {
    return relationFrom(env, ret, nearbyFrom);
}

LocationRet locationRetFrom(JNIEnv* env, jobject ret) {
    FieldReader fields(env, ret);
    LocationRet record;
    record.flag = fields.getInt("flag");
    record.desc = fields.getText("desc");
    record.longitude = fields.getDouble("longitude");
    record.latitude = fields.getDouble("latitude");
    return record;
}

NoticeInfo noticeFrom(JNIEnv* env, jobject notice) {
    FieldReader fields(env, notice);
    NoticeInfo record;
    record.msg_id = fields.getText("mNoticeId");
    record.open_id = fields.getText("mOpenId");
    record.url = fields.getText("mNoticeUrl");
    record.type = fields.getEnum("mNoticeType", "Lcom/marnet/pelm/notice/eMSG_NOTICETYPE;");
    record.scene = fields.getText("mNoticeScene");
    record.start_time = fields.getText("mNoticeStartTime");
    record.end_time = fields.getText("mNoticeEndTime");
    record.content_type = fields.getEnum("mNoticeContentType", "Lcom/marnet/pelm/notice/eMSG_CONTENTTYPE;");
    record.content_url = fields.getText("mNoticeContentWebUrl");
    record.pics = fields.getVector("mNoticePics", pictureFrom);
    record.title = fields.getText("mNoticeTitle");
    record.content = fields.getText("mNoticeContent");
    return record;
}

ADRet adRetFrom(JNIEnv* env, jobject ret) {
    FieldReader fields(env, ret);
    ADRet record;
    record.viewTag = fields.getText("viewTag");
    record.scene = fields.getEnum("scene", "Lcom/marnet/pelm/api/eADType;");
    return record;
}

}  // namespace sdkjni
