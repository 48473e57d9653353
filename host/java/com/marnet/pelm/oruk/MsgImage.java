package com.marnet.pelm.oruk;

/** A message that shows a picture. */
public class MsgImage extends MsgBase {
    private String mPicUrl;
    private int mHeight;
    private int mWidth;

    public void setmPicUrl(String picUrl) {
        mPicUrl = picUrl;
    }

    public void setmHeight(int height) {
        mHeight = height;
    }

    public void setmWidth(int width) {
        mWidth = width;
    }

    @Override
    public String describe() {
        return "image " + mPicUrl + " " + mWidth + "x" + mHeight;
    }
}
