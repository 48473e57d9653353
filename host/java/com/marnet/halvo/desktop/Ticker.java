package com.marnet.halvo.desktop;

import java.util.Comparator;
import java.util.PriorityQueue;
import java.util.concurrent.TimeUnit;

/**
 * Runs the Java half's timed work, one task at a time: on a thread of its own in real time, or else whenever
 * the host moves the time on.
 *
 * <p>A task runs with no monitor held. It may wait for the game's frame to end, while that frame adds or
 * cancels a task here.
 */
public final class Ticker {
    /** Work that is waiting for its time. */
    public static final class Task {
        private final Runnable work;
        private final long period;
        private final long serial = nextSerial++;
        private long due;

        private Task(Runnable work, long due, long period) {
            this.work = work;
            this.due = due;
            this.period = period;
        }

        public void cancel() {
            synchronized (TASKS) {
                TASKS.remove(this);
            }
        }
    }

    // The queue's monitor guards all of these. Times are in nanoseconds.
    private static final PriorityQueue<Task> TASKS = new PriorityQueue<>(
        Comparator.<Task>comparingLong(task -> task.due).thenComparingLong(task -> task.serial));
    private static long nextSerial;
    private static long hostTime;
    private static Thread thread;

    private Ticker() {}

    public static Task once(long delayMillis, Runnable work) {
        return add(work, delayMillis, 0);
    }

    public static Task every(long periodMillis, Runnable work) {
        final long period = Math.max(periodMillis, 1);
        return add(work, period, period);
    }

    /** For a host with a clock of its own: runs, on the caller's thread, what is due by that time. */
    public static void advanceTo(long nanos) {
        synchronized (TASKS) {
            hostTime = nanos;
        }
        runDueTasks();
    }

    static void followRealTime() {
        synchronized (TASKS) {
            thread = new Thread(Ticker::runInRealTime, "ticker");
            thread.setDaemon(true);
            thread.start();
        }
    }

    static void stop() throws InterruptedException {
        if (thread != null) {
            thread.interrupt();
            thread.join();
        }
    }

    private static long now() {
        return thread == null ? hostTime : System.nanoTime();
    }

    private static Task add(Runnable work, long delayMillis, long periodMillis) {
        synchronized (TASKS) {
            final Task task = new Task(work, now() + TimeUnit.MILLISECONDS.toNanos(delayMillis),
                TimeUnit.MILLISECONDS.toNanos(periodMillis));
            TASKS.add(task);
            TASKS.notify();
            return task;
        }
    }

    private static void runDueTasks() {
        for (Task task = takeDueTask(); task != null; task = takeDueTask()) {
            try {
                task.work.run();
            } catch (RuntimeException | LinkageError failure) {
                Log.info("a timed task failed: " + failure);
            }
        }
    }

    private static Task takeDueTask() {
        synchronized (TASKS) {
            final long now = now();
            if (TASKS.isEmpty() || TASKS.peek().due > now || Thread.currentThread().isInterrupted()) {
                return null;
            }
            final Task task = TASKS.poll();
            if (task.period > 0) {
                // It keeps its beat, and does not make up for the beats that it missed.
                task.due += ((now - task.due) / task.period + 1) * task.period;
                TASKS.add(task);
            }
            return task;
        }
    }

    private static void runInRealTime() {
        try {
            while (!Thread.currentThread().isInterrupted()) {
                runDueTasks();
                synchronized (TASKS) {
                    TimeUnit.NANOSECONDS.timedWait(
                        TASKS, TASKS.isEmpty() ? Long.MAX_VALUE : TASKS.peek().due - now());
                }
            }
        } catch (InterruptedException stopped) {
            // The device is being switched off.
        }
    }
}
