package com.marnet.pelm.api;

/** A key and its value. */
public final class KVPair {
    public String key;
    public String value;

    public KVPair() {}

    public KVPair(String key, String value) {
        this.key = key;
        this.value = value;
    }
}
