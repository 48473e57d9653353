// The login driver's forwards to the SDK that no screen calls.

#include "account/ManagePelm.h"
#include "platform/ZvPlatform.h"

// Only scene 2 goes to a friend and every other value to the feed, whereas
// shareInfoSendToPimWithPhoto sends only scene 1 to the feed. The two agree on 1 and 2 but differ
// elsewhere: scene 0 reaches the feed here and a friend there.
void ManagePelm::shareInfoSendToPim(int scene, unsigned char* title, unsigned char* desc, unsigned char* url,
                                    unsigned char* imgUrl, const int& len) {
    ZvPlatform::GetInstance()->ZvSendToPim(scene == 2 ? PIM_SCENE_FRIEND : PIM_SCENE_CIRCLE, title, desc, url,
                                           imgUrl, len);
}

void ManagePelm::shareInfoSendToPimWithPhoto(int scene, unsigned char* title, unsigned char* desc,
                                             unsigned char* url, unsigned char* imgUrl, const int& len) {
    // Uses the same SDK call as the overload above, with a link and an image URL, not the picture
    // call that ManagePelm.cpp uses for a file path.
    ZvPlatform::GetInstance()->ZvSendToPim(scene == 1 ? PIM_SCENE_CIRCLE : PIM_SCENE_FRIEND, title, desc, url,
                                           imgUrl, len);
}

void ManagePelm::shareInfoSendToNqFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                                         unsigned char* targetUrl, unsigned char* imgUrl,
                                         unsigned char* previewText) {
    // The pointers are handed on unchanged, so the caller keeps ownership of the texts.
    ZvPlatform::GetInstance()->ZvSendToNqGameFriend(fopenid, title, summary, targetUrl, imgUrl, previewText);
}

void ManagePelm::shareInfoSendToPimFriend(int act, unsigned char* fopenid, unsigned char* title,
                                          unsigned char* summary, unsigned char* targetUrl,
                                          unsigned char* imgUrl, unsigned char* previewText,
                                          unsigned char* gameTag) {
    ZvPlatform::GetInstance()->ZvSendToPimGameFriend(act, fopenid, title, summary, targetUrl, imgUrl,
                                                     previewText, gameTag);
}

void ManagePelm::queryGameFriendsInfo() {
    // The login type selects the query; without a login of either platform nothing is asked.
    if (m_loginType == LOGIN_TYPE_NQ) ZvPlatform::GetInstance()->ZvQueryNqGameFriendsInfo();
    if (m_loginType == LOGIN_TYPE_PIM) ZvPlatform::GetInstance()->ZvQueryPimGameFriendsInfo();
}
