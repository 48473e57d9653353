/*
 * Writes archives into a temporary folder and reads them back, first sound ones and then ones with
 * chosen bytes overwritten. unpack() is the full walk: it collects names and contents and gives
 * the reader's failure. The damage test compares both that failure and how many entries came out
 * before it.
 */
#include "engine/io/ZipReader.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "support/ZipArchive.h"

namespace engine {
namespace {

using Failure = ZipReader::Failure;

class ZipReaderTest : public testing::Test {
protected:
    /// Reads all that the archive gives into `unpacked`.
    Failure unpack() {
        unpacked.clear();
        ZipReader zip(path);
        // The walk stops alike at the end and at damage; only failure() tells which it was.
        while (zip.nextEntry()) {
            std::string& content = unpacked.emplace_back(zip.entryName(), "").second;
            // An empty chunk ends the entry. The chunk is a view, so its bytes are copied before
            // the next read.
            for (std::string_view chunk; !(chunk = zip.readChunk()).empty();) content += chunk;
        }
        return zip.failure();
    }

    const TempFolder root;
    const std::string path = root.path() + "update.zip";
    ZipEntries unpacked;
};

TEST_F(ZipReaderTest, GivesEveryEntryInOrderWhetherOrNotTheOthersAreRead) {
    const ZipEntries entries = {{"牌/", ""},
                                {"牌/large", std::string(100'000, 'x') + "end"},
                                {std::string(600, 'n'), "long name"},
                                {"empty", ""}};
    writeZipArchive(path, entries);
    EXPECT_EQ(unpack(), Failure::None);
    EXPECT_TRUE(unpacked == entries);

    ZipReader zip(path);
    ASSERT_TRUE(zip.nextEntry() && zip.nextEntry());
    // Entry two is left after a single chunk, and the next entry must still begin in the right
    // place.
    zip.readChunk();
    ASSERT_TRUE(zip.nextEntry());
    EXPECT_EQ(zip.readChunk(), "long name");
}

TEST_F(ZipReaderTest, EachKindOfDamageHasItsFailureAndEndsTheWalk) {
    // No archive has been written yet.
    EXPECT_EQ(unpack(), Failure::Archive);

    writeZipArchive(path, {{"first", "1"}, {"second", "22222222"}, {"third", "3"}});
    const std::string sound = *files::read(path);
    // The second entry is described twice: before its data, and in the directory at the archive's end.
    const std::size_t local = sound.find("PK\3\4", 1),
                      listed = sound.find("PK\1\2", sound.find("PK\1\2") + 1);
    // Size and checksum are changed in both descriptions, so these agree and the fault appears
    // only once the data is read. By then the second entry has been counted, hence 2; a bad header
    // stops the walk before it, hence 1.
    const struct {
        const char* what;
        std::vector<std::size_t> offsets;
        char byte;
        Failure failure;
        std::size_t entriesSeen;
    } cases[] = {
        {"end record", {sound.rfind("PK\5\6")}, 'x', Failure::Archive, 0},
        {"directory record", {listed}, 'x', Failure::Header, 1},
        {"local header", {local}, 'x', Failure::Header, 1},
        {"NUL in the name", {sound.rfind("cond")}, '\0', Failure::Header, 1},
        {"compressed stream", {sound.find("second") + 6}, '\xFF', Failure::Data, 2},
        {"size beyond the data", {local + 22, listed + 24}, 100, Failure::Data, 2},
        {"checksum", {local + 14, listed + 16}, 'x', Failure::Checksum, 2},
    };
    for (const auto& damage : cases) {
        // Each case starts from the sound archive, so damage does not add up.
        std::string archive = sound;
        for (const std::size_t offset : damage.offsets) archive.at(offset) = damage.byte;
        files::write(path, archive);
        EXPECT_EQ(unpack(), damage.failure) << damage.what;
        EXPECT_EQ(unpacked.size(), damage.entriesSeen) << damage.what;
    }
}

}  // namespace
}  // namespace engine
