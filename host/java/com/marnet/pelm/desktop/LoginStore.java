package com.marnet.pelm.desktop;

import com.marnet.halvo.desktop.Log;
import java.io.IOException;
import java.io.Reader;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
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
            return new Stored(Integer.parseInt(values.getProperty("platform", "0")),
                Integer.parseInt(values.getProperty("player", "0")),
                Boolean.parseBoolean(values.getProperty("expired", "false")));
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
        try {
            Files.createDirectories(file.getParent());
            try (Writer writer = Files.newBufferedWriter(file, StandardCharsets.UTF_8)) {
                values.store(writer, "the platform login that is kept for the next start");
            }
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

    private static Path file() {
        final Path folder = Outbox.folder();
        return folder == null ? null : folder.resolve("login.properties");
    }
}
