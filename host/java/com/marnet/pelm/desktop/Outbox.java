package com.marnet.pelm.desktop;

import com.marnet.halvo.desktop.Log;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;

/** The SDK's folder in the game's data folder: the stored login, and what was shared, in files of its own. */
public final class Outbox {
    /** The host gives the game's data folder by this property. */
    private static final String DATA_FOLDER = "duoduo.data";

    private Outbox() {}

    /** Null when the host gave no data folder: the SDK then keeps nothing. */
    static Path folder() {
        final String data = System.getProperty(DATA_FOLDER, "");
        return data.isEmpty() ? null : Paths.get(data, "pelm");
    }

    /** Writes a new file "KIND-N.EXTENSION" and logs its path; null when it could not. */
    public static synchronized Path write(String kind, String extension, byte[] content) {
        final Path folder = folder();
        if (folder == null) {
            Log.info("pelm: no folder to keep the " + kind + " in");
            return null;
        }
        try {
            final Path outbox = Files.createDirectories(folder.resolve("outbox"));
            // Whole or not at all: written aside, and then linked under the first free name.
            final Path aside = Files.createTempFile(outbox, kind, ".part");
            try {
                Files.write(aside, content);
                for (int number = 1;; ++number) {
                    final Path file = outbox.resolve(kind + "-" + number + extension);
                    try {
                        Files.createLink(file, aside);
                        Log.info("pelm: " + kind + " written to " + file);
                        return file;
                    } catch (FileAlreadyExistsException taken) {
                        // an earlier one has this number
                    }
                }
            } finally {
                Files.deleteIfExists(aside);
            }
        } catch (IOException | UnsupportedOperationException failure) {
            Log.info("pelm: the " + kind + " could not be written: " + failure);
            return null;
        }
    }

    /** The lines as UTF-8, each ending in a newline; a null value shows as an empty line. */
    public static byte[] lines(List<String> lines) {
        final StringBuilder text = new StringBuilder();
        for (final String line : lines) {
            text.append(line == null ? "" : line).append('\n');
        }
        return text.toString().getBytes(StandardCharsets.UTF_8);
    }
}
