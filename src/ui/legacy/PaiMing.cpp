/*
 * Plays the ranking animation and hangs layout panels on its bones. Both players' plates and the
 * other's rank are put on at the start, while the player's own rank waits for a frame event. A
 * second event tells the delegate that the animation has ended.
 */
#include "ui/legacy/PaiMing.h"

#include "engine/layout/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "util/Utils.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr int kZOrder = 1;
constexpr int kNameCharacters = 5;

void showPlayer(Widget* plate, const char* headImage, const std::string& url, const std::string& name,
                const std::string& content) {
    if (!plate) return;
    // The head comes from the cache alone: nothing is fetched here, and a picture that is not
    // there yet gives way to the default one.
    if (auto* head = plate->seek<ImageView>(headImage)) {
        const std::string cached = Utils::getCachePath(url);
        head->loadTexture(Utils::isFileExist(cached, true) ? cached : "defaultHead.png");
    }
    if (auto* label = plate->seek<Text>("label_name"))
        label->setString(StringHelper::clipStringByHanziNumber(name, label, kNameCharacters));
    if (auto* label = plate->seek<Text>("label_content")) label->setString(content);
}

void showRank(Widget* panel, int rank) {
    // A null panel is ignored, so the result of putOnBone can be passed straight in.
    if (auto* label = panel ? panel->seek<Text>("label_num") : nullptr)
        label->setString(std::to_string(rank));
}

}  // namespace

void PaiMing::showPaiMing(Node* parent, PaiMingDelegate* delegate, Point at, int rank, const std::string& url,
                          const std::string& name, const std::string& content, int otherRank,
                          const std::string& otherUrl, const std::string& otherName,
                          const std::string& otherContent) {
    // Takes the place of a ranking that is still shown. Null means that there was no parent, and
    // then the earlier one stays.
    PaiMing* animation = show("paiming", parent, at, kZOrder);
    if (!animation) return;
    // A bare pointer, not owned: the delegate must live until the animation has ended or been
    // removed.
    animation->m_delegate = delegate;
    // Kept for the showArrow event, which comes after this call has returned.
    animation->m_rank = rank;
    animation->m_armature->setFrameEventCallback(
        std::bind_front(&PaiMing::animationFrameCallBack, animation));

    Widget* own = animation->putOnBone("self", "chess_animation_new/chess_paiming_self_item.ExportJson");
    showPlayer(own, "image_head", url, name, content);
    Widget* other = animation->putOnBone("other", "chess_animation_new/chess_paiming_other_item.ExportJson");
    showPlayer(other, "image_other_head", otherUrl, otherName, otherContent);
    showRank(other, otherRank);
}

void PaiMing::animationFrameCallBack(const std::string& event) {
    if (event == "showArrow") {
        showRank(putOnBone("num", "chess_animation_new/chess_paiming_num.ExportJson"), m_rank);
    } else if (event == "animationFinish" && m_delegate) {
        // The animation is not removed here; delPaiMing or the next showPaiMing does that.
        m_delegate->onPaiMingFinished(this);
    }
}

Widget* PaiMing::putOnBone(const char* bone, const char* layout) {
    Node* holder = m_armature->getBone(bone);
    if (!holder) return nullptr;
    Widget* panel = loadLayout(layout);
    holder->addChild(panel);
    return panel;
}
