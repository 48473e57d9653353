package com.marnet.pelm.api;

/** A friend, or someone nearby. */
public final class PersonInfo {
    public String nickName;
    public String openId;
    public String gender;
    public String pictureSmall;
    public String pictureMiddle;
    public String pictureLarge;
    public String province;
    public String city;
    public boolean isFriend;
    public float distance;
    public String lang;
    public String country;
    public String gpsCity;
}
