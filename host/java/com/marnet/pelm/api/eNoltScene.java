package com.marnet.pelm.api;

/** Where a share to the chat app goes: one conversation, or the circle. */
public enum eNoltScene {
    FRIEND(0),
    CIRCLE(1);

    private final int value;

    eNoltScene(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static eNoltScene getEnum(int value) {
        for (final eNoltScene constant : values()) {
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
