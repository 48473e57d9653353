package com.marnet.pelm.notice;

/** What a notice holds. */
public enum eMSG_CONTENTTYPE {
    TEXT(0),
    IMAGE(1),
    WEB(2);

    private final int value;

    eMSG_CONTENTTYPE(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static eMSG_CONTENTTYPE getEnum(int value) {
        for (final eMSG_CONTENTTYPE constant : values()) {
            if (constant.value == value) {
                return constant;
            }
        }
        return null;
    }

    public int val() {
        return value;
    }
}
