package com.marnet.pelm.desktop;

import com.marnet.pelm.api.LoginRet;
import com.marnet.pelm.api.TokenRet;
import com.marnet.pelm.api.ZvPlatformObserverForSO;
import java.io.IOException;
import java.io.StringWriter;
import java.io.Writer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.List;
import java.util.Properties;

/**
 * Readies, on a thread of its own while the logo shows, what the player's first login runs: the classes of
 * the login and its record, and what storing the login needs, the file channel, the atomic move and the date
 * with its time zone that heads the file. Loaded cold they cost the frame of the first tap on a login button
 * some tens of milliseconds. It writes and moves nothing: the move is of a file that is not there.
 */
public final class SdkWarmUp {
    private SdkWarmUp() {}

    public static void start() {
        final Thread thread = new Thread(SdkWarmUp::run, "sdk-warm-up");
        thread.setDaemon(true);
        thread.setPriority(Thread.MIN_PRIORITY);
        thread.start();
    }

    private static void run() {
        try {
            for (final Class<?> used : List.of(ZvPlatformObserverForSO.class, LoginRet.class, TokenRet.class,
                     LoginStore.Stored.class)) {
                Class.forName(used.getName(), true, used.getClassLoader());
            }
            new Properties().store(new StringWriter(), "");
            try (FileChannel channel = FileChannel.open(Paths.get("/dev/null"), StandardOpenOption.WRITE);
                 Writer writer = Channels.newWriter(channel, StandardCharsets.UTF_8)) {
                writer.flush();
            }
            final Path folder = Outbox.folder();
            if (folder != null) {
                if (Files.isDirectory(folder)) {
                    Files.createDirectories(folder);
                }
                final Path missing = folder.resolve("warm-up.missing");
                Files.move(missing, missing.resolveSibling("warm-up.moved"), StandardCopyOption.ATOMIC_MOVE,
                    StandardCopyOption.REPLACE_EXISTING);
            }
        } catch (IOException | ReflectiveOperationException | RuntimeException expected) {
            // The move of the missing file ends here; whatever else fails is loaded when the login needs it.
        }
    }
}
