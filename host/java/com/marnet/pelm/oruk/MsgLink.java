package com.marnet.pelm.oruk;

/** A message that links to a page. */
public class MsgLink extends MsgBase {
    private String mIconUrl;
    private String mUrl;

    public void setmIconUrl(String iconUrl) {
        mIconUrl = iconUrl;
    }

    public void setmUrl(String url) {
        mUrl = url;
    }

    @Override
    public String describe() {
        return "link " + mUrl + " icon " + mIconUrl;
    }
}
