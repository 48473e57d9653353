package com.marnet.pelm.oruk;

/** The body of a message to the chat app's game centre. */
public abstract class MsgBase {
    /** What the message holds, for the log. */
    public abstract String describe();
}
