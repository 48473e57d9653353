package com.marnet.pelm.notice;

/** How a notice shows: as a pop-up, or scrolling along the top. */
public enum eMSG_NOTICETYPE {
    ALERT(0),
    SCROLL(1);

    private final int value;

    eMSG_NOTICETYPE(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static eMSG_NOTICETYPE getEnum(int value) {
        for (final eMSG_NOTICETYPE constant : values()) {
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
