package com.marnet.pelm.oruk;

/** A button that opens a page. */
public class BtnWeb extends BtnBase {
    private String mUrl;

    public void setmUrl(String url) {
        mUrl = url;
    }

    @Override
    public String describe() {
        return super.describe() + " opens " + mUrl;
    }
}
