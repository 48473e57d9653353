package com.marnet.pelm.oruk;

/** A button that opens the game centre's rank list, which has a button of its own into the game. */
public class BtnRank extends BtnBase {
    private String mTitle;
    private String mRankViewButtonName;
    private String mMessageExt;

    public void setmTitle(String title) {
        mTitle = title;
    }

    public void setmRankViewButtonName(String name) {
        mRankViewButtonName = name;
    }

    public void setmMessageExt(String messageExt) {
        mMessageExt = messageExt;
    }

    @Override
    public String describe() {
        return super.describe() + " opens the rank list " + mTitle + " with the button " + mRankViewButtonName
            + " and " + mMessageExt;
    }
}
