package com.marnet.pelm.desktop;

import com.marnet.halvo.desktop.Log;
import com.marnet.pelm.consts.EPlatform;
import java.io.IOException;
import java.io.Reader;
import java.io.Writer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Properties;

/**
 * The login that the SDK keeps for the next start. It holds the platform and the account's number, but no
 * token: the practice token follows from the number.
 */
public final class LoginStore {
    /** What is stored, or none. */
    public record Stored(int platform, int player, boolean expired) {}

    private static Stored inMemory;

    private LoginStore() {}

    public static synchronized Stored load() {
        final Path file = file();
        if (file == null) {
            return inMemory;
        }
        final Properties values = new Properties();
        try (Reader reader = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
            values.load(reader);
            final Stored stored = new Stored(Integer.parseInt(values.getProperty("platform", "0")),
                Integer.parseInt(values.getProperty("player", "0")),
                Boolean.parseBoolean(values.getProperty("expired", "false")));
            if (!names(stored)) {
                Log.info("pelm: the stored login names no platform or account, and is ignored");
                return null;
            }
            return stored;
        } catch (NoSuchFileException none) {
            return null;
        } catch (IOException | IllegalArgumentException unreadable) {
            Log.info("pelm: the stored login is unreadable, and is ignored: " + unreadable);
            return null;
        }
    }

    public static synchronized void save(Stored stored) {
        inMemory = stored;
        final Path file = file();
        if (file == null) {
            return;
        }
        final Properties values = new Properties();
        values.setProperty("platform", Integer.toString(stored.platform()));
        values.setProperty("player", Integer.toString(stored.player()));
        values.setProperty("expired", Boolean.toString(stored.expired()));
        // Written beside it and then moved over it, so that the file holds the old login or all of the new.
        final Path written = file.resolveSibling(file.getFileName() + ".new");
        try {
            Files.createDirectories(file.getParent());
            try (FileChannel channel = FileChannel.open(written, StandardOpenOption.CREATE,
                     StandardOpenOption.TRUNCATE_EXISTING, StandardOpenOption.WRITE);
                 Writer writer = Channels.newWriter(channel, StandardCharsets.UTF_8)) {
                values.store(writer, "the platform login that is kept for the next start");
                writer.flush();
                channel.force(true);
            }
            Files.move(written, file, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException failure) {
            Log.info("pelm: the login could not be stored: " + failure);
        }
    }

    public static synchronized void forget() {
        inMemory = null;
        final Path file = file();
        try {
            if (file != null) {
                Files.deleteIfExists(file);
            }
        } catch (IOException failure) {
            Log.info("pelm: the stored login could not be removed: " + failure);
        }
    }

    static synchronized void expire() {
        final Stored stored = load();
        if (stored != null) {
            save(new Stored(stored.platform(), stored.player(), true));
        }
    }

    private static boolean names(Stored stored) {
        final EPlatform platform = EPlatform.getEnum(stored.platform());
        return platform != null && platform != EPlatform.NONE && stored.player() > 0;
    }

    private static Path file() {
        final Path folder = Outbox.folder();
        return folder == null ? null : folder.resolve("login.properties");
    }
}
