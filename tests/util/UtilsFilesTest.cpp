/*
 * Exercises the file side of Utils in a real folder: saving, copying, picture files, archives,
 * encryption and resource packages. The fixture creates the folder a/b and keeps paths for a file
 * and an archive, and the tests then look at the disk itself rather than trusting return values
 * alone. FullDisk makes writes fail on demand, which shows whether old content survives. Many
 * tests also list the folder, so that leftovers are noticed.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/Deployment.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/ZipArchive.h"
#include "util/TestBmp.h"
#include "util/Utils.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kPngStart = "\x89PNG\r\n\x1A\n";

std::vector<char> charsOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// While it lives, no file grows beyond a hundred bytes.
class FullDisk {
public:
    FullDisk() {
        // Without this the signal for an oversized file would end the process; ignored, it lets
        // the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops. The hard limit stays, so that the destructor may raise the
        // soft one again.
        const rlimit small{100, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class UtilsFilesTest : public EngineTest {
protected:
    bool unpack(const ZipEntries& entries) {
        writeZipArchive(zip, entries);
        return Utils::unCompressFile(zip, folder);
    }

    // Asking for the folder also creates it. The path ends in a slash, so names can be appended,
    // as the next member does.
    const std::string folder = Utils::getWritableDir("a/b");
    const std::string file = folder + "file";
    const std::string zip = Utils::getWritableDir() + "update.zip";
};

TEST_F(UtilsFilesTest, TheDataFolderLiesOnExternalStorageWhenThereIsSome) {
    EXPECT_EQ(folder, files::writablePath() + ".Taren/ok/a/b/");
    EXPECT_THAT(Utils::getFilesInDir(Utils::getWritableDir("a")), ElementsAre("b"));
    // The folder goes together with the b inside it.
    EXPECT_TRUE(Utils::removeWritableDir("a"));
    EXPECT_THAT(Utils::getFilesInDir(Utils::getWritableDir()), IsEmpty());

    const TempFolder card;
    files::setExternalStoragePath(card.path());
    EXPECT_EQ(Utils::getWritableDir(nullptr), card.path() + ".Taren/ok/");
    // Put back because the setting would otherwise still name the card's folder after that is
    // gone.
    files::setExternalStoragePath("");
}

TEST_F(UtilsFilesTest, FilesAreSavedCopiedReadAndDeleted) {
    // Three bytes are refused, while the four of the next line are accepted, zero byte included.
    EXPECT_FALSE(Utils::saveToFile("abc", file));
    EXPECT_TRUE(Utils::saveToFile("a\0cd"s, file));
    EXPECT_TRUE(Utils::copyFile(file, folder + "copy"));
    EXPECT_THAT(Utils::getFilesInDir(folder), ElementsAre("copy", "file"));

    // Reading has to replace what the vector held, not add to it.
    std::vector<char> content = charsOf("stale");
    EXPECT_TRUE(Utils::readFromFile(content, folder + "copy"));
    EXPECT_EQ(content, charsOf("a\0cd"s));
    EXPECT_TRUE(Utils::deleteFile(file));
    EXPECT_FALSE(Utils::deleteFile(file));
}

TEST_F(UtilsFilesTest, ANullOrImpossiblePathIsAFailure) {
    std::vector<char> content;
    // The last path treats a device as a folder, so it cannot be opened or created whatever rights
    // the tests run with.
    for (const char* path : {static_cast<const char*>(nullptr), "", "/dev/null/file"}) {
        EXPECT_FALSE(Utils::isFileExist(path, true));
        EXPECT_FALSE(Utils::deleteFile(path));
        EXPECT_FALSE(Utils::copyFile(path, file));
        EXPECT_FALSE(Utils::saveToFile("data", path));
        EXPECT_FALSE(Utils::saveToImageFile(kPngStart + "data", path));
        EXPECT_FALSE(Utils::readFromFile(content, path));
        EXPECT_FALSE(Utils::unCompressFile(path, folder));
        EXPECT_THAT(Utils::getFilesInDir(path), IsEmpty());
    }
}

// The check has a side effect: an empty file is deleted, and so is an undecodable one when a
// picture is asked for. As a plain file, a single byte is enough to be kept.
TEST_F(UtilsFilesTest, AskingForAFileDeletesOneThatIsOfNoUse) {
    const struct {
        std::string content;
        bool asImage;
        bool kept;
    } cases[] = {{"", false, false},
                 {"x", false, true},
                 {kPngStart + "broken", true, false},
                 {bmpOf(Bitmap(2, 2)), true, true}};
    for (const auto& [content, asImage, kept] : cases) {
        files::write(file, content);
        EXPECT_EQ(Utils::isFileExist(file, asImage), kept) << content;
        EXPECT_EQ(files::exists(file), kept) << content;
    }
}

TEST_F(UtilsFilesTest, APictureReplacesTheOldFileOnlyWhenItIsWritten) {
    for (const std::string& data :
         {kPngStart + "x", "\xFF\xD8xxx"s, "II*\0x"s, "MM\0*x"s, "RIFFsizeWEBPx"s}) {
        EXPECT_TRUE(Utils::saveToImageFile(data, file)) << data;
        // With its last byte gone only the signature is left, which is refused, and the file keeps
        // the picture from the line before.
        EXPECT_FALSE(Utils::saveToImageFile(data.substr(0, data.size() - 1), file)) << data;
        EXPECT_EQ(files::read(file), data);
    }
    const std::string bmp = bmpOf(Bitmap(8, 8));
    ASSERT_TRUE(Utils::saveToImageFile(bmp, file));
    const std::string jpeg = files::read(file).value();
    // A BMP is not stored as it is but converted to JPEG.
    EXPECT_TRUE(Utils::isJpg(jpeg));

    for (const std::string& data : {"GIF89a..."s, "plain text"s, "RIFFsizeWAVEx"s, bmp.substr(0, 60), ""s})
        EXPECT_FALSE(Utils::saveToImageFile(data, file)) << data;
    {
        // The BMP has 54 + 192 = 246 bytes, well over the limit, so these writes break off midway.
        const FullDisk full;
        EXPECT_FALSE(Utils::saveToFile(bmp, file));
        EXPECT_FALSE(Utils::saveToImageFile(bmp, file));
        EXPECT_FALSE(Utils::saveToImageFile(kPngStart + bmp, file));
    }
    EXPECT_EQ(files::read(file), jpeg);
    // A failed write must leave no temporary file beside the old one.
    EXPECT_THAT(Utils::getFilesInDir(folder), ElementsAre("file"));
}

TEST_F(UtilsFilesTest, AnArchiveUnpacksWithItsFolders) {
    const std::string large(20'000, 'x');
    // The folder 牌 has no entry of its own and is made for the file in it. A name that merely
    // begins with two dots is an ordinary file.
    EXPECT_TRUE(unpack({{"empty/", ""}, {"牌/large", large}, {"..dots..", "1"}, {"nothing", ""}}));
    EXPECT_THAT(Utils::getFilesInDir(folder), ElementsAre("..dots..", "empty", "nothing", "牌"));
    EXPECT_EQ(files::read(folder + "牌/large"), large);
}

TEST_F(UtilsFilesTest, AnEntryThatWouldLeaveTheFolderStopsTheUnpacking) {
    const std::string parent = Utils::getWritableDir("a");
    // One climbs directly, one climbs after going down, one is a folder and one an absolute path.
    // The harmless entry after it must not be unpacked either.
    for (const std::string& name : {"../out"s, "in/../../out"s, "../out/"s, parent + "out"}) {
        EXPECT_FALSE(unpack({{name, "x"}, {"later", "x"}})) << name;
        EXPECT_THAT(Utils::getFilesInDir(parent), ElementsAre("b"));
        EXPECT_THAT(Utils::getFilesInDir(folder), IsEmpty());
    }
}

TEST_F(UtilsFilesTest, AnUnpackingThatEndsEarlyIsAFailure) {
    // The second entry needs a name that the first has already made a folder.
    EXPECT_FALSE(unpack({{"taken/", ""}, {"taken", "a file"}}));

    ASSERT_TRUE(unpack({{"first", std::string(200, 'x')}, {"second", "2"}}));
    {
        // The first entry has 200 bytes and hits the limit of 100. The block ends before the
        // archive is written again, which would hit it too.
        const FullDisk full;
        EXPECT_FALSE(Utils::unCompressFile(zip, folder));
    }
    std::string archive = files::read(zip).value();
    // The headers found by this mark form the archive's directory, behind the contents. Spoiling
    // the last one leaves the first entry readable, yet the whole call has to fail.
    archive.at(archive.rfind("PK\1\2")) = 'x';  // the last entry's header
    files::write(zip, archive);
    EXPECT_FALSE(Utils::unCompressFile(zip, folder));
}

TEST_F(UtilsFilesTest, OnlyTheFirstSixteenBytesOfAKeyCountAndAllAreNeeded) {
    const std::vector<char> plain = charsOf("朵朵");
    std::vector<char> text, out;
    EXPECT_FALSE(Utils::encryptBytes(plain, text, "fifteen letters"));
    ASSERT_TRUE(Utils::encryptBytes(plain, text, "sixteen letters! and more"));
    // This key differs in its sixteenth letter, the last that counts.
    EXPECT_FALSE(Utils::decryptBytes(text, out, "sixteen letters?"));
    EXPECT_FALSE(Utils::decryptBytes({}, out, "sixteen letters!"));
    EXPECT_TRUE(Utils::decryptBytes(text, out, "sixteen letters!"));
    EXPECT_EQ(out, plain);
}

TEST_F(UtilsFilesTest, AResourcePackageOverridesWhatIsInstalledAndItsTopConfFilesAreEnciphered) {
    // Turns a failed read into a word that none of the files contains.
    const auto contentOf = [](const std::string& name) {
        std::vector<char> content;
        return Utils::getResConfContent(name, content) ? std::string(content.begin(), content.end())
                                                       : "failed";
    };
    addResource("rooms.conf", "installed");
    // Read before the package exists, so the installed file is the one found.
    EXPECT_EQ(contentOf("rooms.conf"), "installed");
    EXPECT_EQ(contentOf("absent.conf"), "failed");

    std::vector<char> text;
    ASSERT_TRUE(Utils::encryptBytes(charsOf("updated"), text, Deployment::get().resourceKey));
    const std::string package = Utils::getWritableDir("Resources");
    // The length is given because enciphered bytes may include zeros.
    files::write(package + "rooms.conf", {text.data(), text.size()});
    files::write(package + "damaged.conf", "plain");
    files::write(package + "Version.txt", "plain");
    files::write(Utils::getWritableDir("Resources/deep") + "rooms.conf", "plain");
    EXPECT_EQ(contentOf("rooms.conf"), "updated");
    // Text that was never enciphered is a failure here; it is not handed out as it stands.
    EXPECT_EQ(contentOf("damaged.conf"), "failed");
    EXPECT_EQ(contentOf("Version.txt"), "plain");
    // The same name in a subfolder is read without deciphering.
    EXPECT_EQ(contentOf("deep/rooms.conf"), "plain");
}

}  // namespace
