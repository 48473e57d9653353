package com.marnet.pelm.api;

/** Where a share to the messenger goes: the feed, or one conversation. */
public enum ePimScene {
    CIRCLE(1),
    FRIEND(2);

    private final int value;

    ePimScene(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static ePimScene getEnum(int value) {
        for (final ePimScene constant : values()) {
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
