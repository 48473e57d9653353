package com.marnet.pelm.consts;

/** The platforms that the SDK logs in through. */
public enum EPlatform {
    NONE(0),
    NQ(1),
    PIM(2);

    private final int value;

    EPlatform(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static EPlatform getEnum(int value) {
        for (final EPlatform constant : values()) {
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
