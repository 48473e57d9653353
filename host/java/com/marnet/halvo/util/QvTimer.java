package com.marnet.halvo.util;

import com.marnet.halvo.desktop.Ticker;
import java.util.HashMap;
import java.util.Map;

/** The game's numbered repeating timers. */
public final class QvTimer {
    private static final Map<Integer, Ticker.Task> TIMERS = new HashMap<>();

    private QvTimer() {}

    /** A timer that is running starts again with the new interval. */
    public static synchronized void SetTimer(int id, int intervalMillis) {
        KillTimer(id);
        TIMERS.put(id, Ticker.every(intervalMillis, () -> nativeOnTimer(id)));
    }

    public static synchronized void KillTimer(int id) {
        final Ticker.Task timer = TIMERS.remove(id);
        if (timer != null) {
            timer.cancel();
        }
    }

    private static native void nativeOnTimer(int id);
}
