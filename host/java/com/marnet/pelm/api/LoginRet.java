package com.marnet.pelm.api;

import java.util.Vector;

/** The result of a login or a token refresh, or the stored login record. */
public final class LoginRet {
    public int flag;
    public String desc;
    public int platform;
    public String open_id;
    public Vector<TokenRet> token = new Vector<>();
    public String user_id;
    public String pf;
    public String pf_key;
}
