package com.marnet.pelm.api;

/** The result of a share. A flag of 0 means shared. */
public final class ShareRet {
    public int platform;
    public int flag;
    public String desc;
    public String extInfo;
}
