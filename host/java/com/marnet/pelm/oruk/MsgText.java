package com.marnet.pelm.oruk;

/** A message of text alone: its text is the message's description. */
public class MsgText extends MsgBase {
    @Override
    public String describe() {
        return "text";
    }
}
