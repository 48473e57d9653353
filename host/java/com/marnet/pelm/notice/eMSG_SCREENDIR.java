package com.marnet.pelm.notice;

/** The screen orientation that a notice's picture is made for. */
public enum eMSG_SCREENDIR {
    SENSOR(0),
    PORTRAIT(1),
    LANDSCAPE(2);

    private final int value;

    eMSG_SCREENDIR(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static eMSG_SCREENDIR getEnum(int value) {
        for (final eMSG_SCREENDIR constant : values()) {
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
