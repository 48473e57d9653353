package com.marnet.pelm.oruk;

/** A button that opens the game, which is handed the message ext. */
public class BtnApp extends BtnBase {
    private String mMessageExt;

    public void setmMessageExt(String messageExt) {
        mMessageExt = messageExt;
    }

    @Override
    public String describe() {
        return super.describe() + " opens the game with " + mMessageExt;
    }
}
