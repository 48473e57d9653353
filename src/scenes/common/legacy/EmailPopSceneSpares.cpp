/*
 * Makes a mail popup and gives it a number, which is not yet set while the plain `create()` runs.
 */
#include "scenes/common/EmailPopScene.h"

EmailPopScene* EmailPopScene::create(int number) {
    EmailPopScene* mail = create();
    if (mail) mail->m_nNumber = number;
    return mail;
}
