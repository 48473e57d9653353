/*
 * Keeps the button of an unread contest result pulsing and opens its mail, while flags on the
 * player and match models carry how the mail was opened and whether a result still waits.
 */
#include "scenes/common/ContestMail.h"

#include "engine/scene/Actions.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 1;
constexpr float kSwollenScale = 1.1f;
constexpr float kShrunkScale = 0.8f;

}  // namespace

void pulseContestMail(Widget* button) {
    if (!button) return;
    offer(button, true);
    // The pulse never ends by itself, so one left from an earlier call is stopped before the new
    // one starts.
    button->stopAllActions();
    button->setScale(1);
    button->runAction(act::forever(act::sequence(act::scaleTo(kPulseSeconds, kSwollenScale),
                                                 act::scaleTo(kPulseSeconds, kShrunkScale))));
}

void openContestMail(BaseScene& owner) {
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    Routes::get().openContestMail(owner, me.sName, me.sHeadUrl, LoginModel::Get()->getUin(),
                                  Utils::getDateString());
}

void readContestMail(BaseScene& owner, Widget* button) {
    // Lowered before the mail opens, since EmailPopScene reads it in init to choose its buttons.
    PlayerInfoModel::Get()->isResultShownAtContestEnd = false;
    openContestMail(owner);
    // EmailPopScene lowers this as well, but only when its init succeeds.
    MatchInfoModel::Get()->isResultReceived = false;
    if (!button) return;
    button->stopAllActions();
    // A table shows it again for the next result without the pulse, at its own size.
    button->setScale(1);
    offer(button, false);
}
