package com.marnet.pelm.notice;

/** A picture of a notice. */
public final class NoticePic {
    public eMSG_SCREENDIR mScreenDir = eMSG_SCREENDIR.SENSOR;
    public String mPicUrl;
    public String mPicHash;
}
