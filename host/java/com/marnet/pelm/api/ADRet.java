package com.marnet.pelm.api;

/** An advertisement that was shown or closed. */
public final class ADRet {
    public String viewTag;
    public eADType scene;
}
