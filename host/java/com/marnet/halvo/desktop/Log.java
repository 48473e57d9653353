package com.marnet.halvo.desktop;

import java.nio.charset.StandardCharsets;

/** The Java half's lines in the log, which is standard error. */
public final class Log {
    private Log() {}

    public static void info(String message) {
        System.err.writeBytes(("I/java: " + message + "\n").getBytes(StandardCharsets.UTF_8));
    }
}
