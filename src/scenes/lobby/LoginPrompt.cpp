/*
 * Both logins go to changeLoginTo with the prompt still open; it is closed here just for a missing
 * app or a dismissal, and other results are ignored.
 */
#include "scenes/lobby/LoginPrompt.h"

#include "net/IAccount.h"
#include "scenes/common/DialogSlot.h"

void answerLoginPrompt(int result, DialogSlot& prompt,
                       const std::function<void(LoginScene::LoginChangeState)>& changeLoginTo) {
    if (result == DLG_RESULT_BUTTON1) {
        if (IAccount::get().isCanOpenNq()) return changeLoginTo(LoginScene::LOGIN_CHANGE_TO_NQ);
        prompt.close();
        showMessage("您未安装蓝羽！");
        return;
    }
    if (result == DLG_RESULT_BUTTON2) return changeLoginTo(LoginScene::LOGIN_CHANGE_TO_PIM);
    if (result == DLG_RESULT_DISMISS) prompt.close();
}
