package com.marnet.pelm.api;

import java.util.Vector;

/** The app was started, or brought forward, by a link in the messenger or the chat app. */
public final class WakeupRet {
    public int flag;
    public int platform;
    public String media_tag_name;
    public String open_id;
    public String desc;
    public String lang;
    public String country;
    public String messageExt;
    public Vector<KVPair> extInfo = new Vector<>();
}
