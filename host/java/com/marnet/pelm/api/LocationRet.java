package com.marnet.pelm.api;

/** Where the device is. */
public final class LocationRet {
    public int flag;
    public String desc;
    public double longitude;
    public double latitude;
}
