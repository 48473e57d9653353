package com.marnet.halvo.xq;

import java.net.InetAddress;
import java.net.UnknownHostException;

/** Name resolution, under the class name by which the game asks for it. */
public final class ActivityMain {
    private ActivityMain() {}

    /** The host's address as text; "" when it has none. */
    public static String GetHostByName(String host) {
        try {
            return host.isEmpty() ? "" : InetAddress.getByName(host).getHostAddress();
        } catch (UnknownHostException unknown) {
            return "";
        }
    }
}
