package com.marnet.pelm.oruk;

/** A message that plays a video, with a picture until it starts. */
public class MsgVideo extends MsgImage {
    private String mMediaUrl;

    public void setmMediaUrl(String mediaUrl) {
        mMediaUrl = mediaUrl;
    }

    @Override
    public String describe() {
        return "video " + mMediaUrl + " over " + super.describe();
    }
}
