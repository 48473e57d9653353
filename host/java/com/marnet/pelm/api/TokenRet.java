package com.marnet.pelm.api;

/** One credential of a login. */
public final class TokenRet {
    public int type;
    public String value;
    public long expiration;

    public TokenRet() {}

    public TokenRet(int type, String value, long expiration) {
        this.type = type;
        this.value = value;
        this.expiration = expiration;
    }
}
