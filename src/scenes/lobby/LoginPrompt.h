#pragma once

#include <functional>

#include "scenes/lobby/LoginScene.h"

class DialogSlot;

/// Follows a guest's answer to the prompt that offers a login through 蓝羽 (the first button) or Pim (the
/// second): `changeLoginTo` that platform, or, when 蓝羽 is not installed or the prompt was dismissed, close
/// the prompt.
void answerLoginPrompt(int result, DialogSlot& prompt,
                       const std::function<void(LoginScene::LoginChangeState)>& changeLoginTo);
