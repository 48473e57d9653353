package com.marnet.pelm.oruk;

/** The button under a message to the chat app's game centre. */
public abstract class BtnBase {
    private String mName;

    public void setmName(String name) {
        mName = name;
    }

    /** What the button does, for the log. */
    public String describe() {
        return "button " + mName;
    }
}
