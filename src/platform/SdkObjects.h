#pragma once

#include <jni.h>

#include "platform/SdkRecords.h"

// Copies the platform SDK's Java result objects into records. A null object gives an empty record, a null
// text an empty text, and a null list an empty list.
namespace sdkjni {

loginRet_ loginRetFrom(JNIEnv* env, jobject ret);
WakeupRet wakeupRetFrom(JNIEnv* env, jobject ret);
ShareRet shareRetFrom(JNIEnv* env, jobject ret);
/// The full persons of a friend list.
RelationRet relationRetFrom(JNIEnv* env, jobject ret);
/// The persons of a nearby list, which have no language, country or GPS city.
RelationRet nearbyRetFrom(JNIEnv* env, jobject ret);
LocationRet locationRetFrom(JNIEnv* env, jobject ret);
NoticeInfo noticeFrom(JNIEnv* env, jobject notice);
ADRet adRetFrom(JNIEnv* env, jobject ret);

}  // namespace sdkjni
