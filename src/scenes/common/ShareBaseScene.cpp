/*
 * Takes a picture of the scene and passes it to one of two apps. Both `screenShot` forms end in
 * `capture`, which readies the screen, starts the capture and puts the screen back. The report of
 * a written file then goes through `screenShotCallBack` to `ShareGameInfo`. `m_shareKind` is read
 * at that last step, so it must still hold the wanted kind when the report arrives.
 */
#include "scenes/common/ShareBaseScene.h"

#include "account/ManagePelm.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/SdkConstants.h"

using namespace engine;

namespace {

/// What the chat app shows as the picture's tag: nothing, but it wants a text.
constexpr const char* kNoltMediaTag = " ";

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

void ShareBaseScene::screenShot(std::string path) {
    capture(std::nullopt, std::move(path));
}

void ShareBaseScene::screenShot(const Rect& area, std::string path) {
    capture(area, std::move(path));
}

void ShareBaseScene::capture(std::optional<Rect> area, std::string path) {
    if (path.empty()) path = kShareFile;
    // The capture paints the scene at once, so the player never sees it as the picture shows it.
    updateScreen(true);
    // Holds a reference to the scene, so that the scene is still alive whenever the report comes.
    // A failed capture ends here and shares nothing.
    const auto report = [self = RefPtr(this)](bool saved, const std::string& written) {
        if (saved) self->screenShotCallBack(self.get(), written);
    };
    Director::getInstance().captureScreen(path, report, area);
    updateScreen(false);
}

void ShareBaseScene::screenShotCallBack(BaseGame* scene, const std::string& path) {
    if (scene == this) ShareGameInfo(path);
}

void ShareBaseScene::ShareGameInfo(const std::string& path) {
    ManagePelm& platform = ManagePelm::Get();
    const bool isCircle = m_shareKind == SHARE_PIM_CIRCLE || m_shareKind == SHARE_NQ_CIRCLE;
    if (m_shareKind == SHARE_PIM_FRIEND || m_shareKind == SHARE_PIM_CIRCLE) {
        // `path` is const and the platform call wants writable bytes, hence the copy. This branch
        // passes the file's path and does not read the file.
        std::string file = path;
        platform.shareInfoSendToPim(isCircle ? 1 : 0, bytesOf(file));
        return;
    }
    if (m_shareKind != SHARE_NQ_FRIEND && m_shareKind != SHARE_NQ_CIRCLE) return;
    std::string picture = files::read(path).value_or("");
    if (picture.empty()) return;
    std::string tag = kNoltMediaTag;
    std::string action = kNoltCircleAction;
    // The length goes along because picture bytes may include zeros, so no terminator can mark
    // their end.
    const int length = static_cast<int>(picture.size());
    platform.shareInfoSendToOruk(isCircle ? 1 : 0, bytesOf(tag), bytesOf(picture), length, nullptr,
                                 isCircle ? bytesOf(action) : nullptr);
}
