package com.marnet.pelm.api;

/** The slots in which the SDK can show an advertisement. */
public enum eADType {
    PAUSE(1),
    STOP(2);

    private final int value;

    eADType(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static eADType getEnum(int value) {
        for (final eADType constant : values()) {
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
