package com.marnet.pelm.pim;

/** The messenger's features that the game can ask about. */
public enum ApiName {
    GAME_FRIEND(0),
    GROUP(1),
    ADD_FRIEND(2);

    private final int value;

    ApiName(int value) {
        this.value = value;
    }

    /** The constant of that number, or null. */
    public static ApiName getEnum(int value) {
        for (final ApiName constant : values()) {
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
