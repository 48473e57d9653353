// A patch is a header and three blocks, each compressed with bzip2. The control block is a list of steps.
// A step adds so many bytes of the diff block to those of the old file, copies so many of the extra block,
// and then moves the position in the old file.

#include "net/update/DeltaPatch.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/StagedFile.h"
#include "engine/jni/Jni.h"

namespace {

constexpr std::string_view kMagic = "BSDIFF40";
constexpr int kNumberSize = 8;
// This comes to 8 + 3 * 8 = 32 bytes, and the control block starts right behind them.
constexpr int kHeaderSize = kMagic.size() + 3 * kNumberSize;
// The numbers of a patch are held to the same limit in either direction, so sums of a few of them
// cannot overflow an int64_t.
constexpr int64_t kLargestFile = INT32_MAX;
constexpr int64_t kChunkSize = 65'536;
// A step that only moves is in order, but a few bytes of bzip2 can hold billions of them.
constexpr int kMostIdleSteps = 1 << 20;
// The system's installer has to read the package.
constexpr mode_t kPackagePermissions = 0666;

void log(const std::string& message) {
    engine::writeLog(engine::LogLevel::Info, "apkRestore", message);
}

// Thrown by the helpers below; applyDeltaPatch turns it into a log line and a result.
struct Failure {
    std::string message;
    PatchResult result = PATCH_FAILED;
};

void corruptUnless(bool sound) {
    if (!sound) throw Failure{"Corrupt patch"};
}

int64_t readOffset(const char* bytes) {
    const std::optional<int32_t> value = compute_value(bytes);
    corruptUnless(value.has_value());
    return *value;
}

int64_t readLength(const char* bytes) {
    const int64_t length = readOffset(bytes);
    corruptUnless(length >= 0);
    return length;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File openFile(const std::string& path, PatchResult onFailure = PATCH_FAILED) {
    File file(std::fopen(path.c_str(), "rbe"));
    if (!file) throw Failure{"fopen(" + path + ")", onFailure};
    return file;
}

struct Header {
    int64_t diffStart;
    int64_t extraStart;
    int64_t newSize;
};

Header readHeader(const std::string& path) {
    const File file = openFile(path);
    char bytes[kHeaderSize];
    // The header is read as one item, so a short file gives 0. The error flag then tells a failed
    // read from a patch that is cut short.
    const bool isWhole = std::fread(bytes, sizeof bytes, 1, file.get()) == 1;
    if (std::ferror(file.get())) throw Failure{"fread(" + path + ")"};
    corruptUnless(isWhole && std::string_view(bytes, kMagic.size()) == kMagic);

    const char* numbers = bytes + kMagic.size();
    // The header holds lengths, not positions: with a control block of 100 bytes and a diff block
    // of 5000, the diff starts at 132 and the extra block at 5132.
    const int64_t diffStart = kHeaderSize + readLength(numbers);
    const int64_t extraStart = diffStart + readLength(numbers + kNumberSize);
    corruptUnless(extraStart <= kLargestFile);
    return {diffStart, extraStart, readLength(numbers + 2 * kNumberSize)};
}

std::vector<char> readOldFile(const std::string& path) {
    const File file = openFile(path, PATCH_NO_OLD_FILE);
    const int64_t size = ::fseeko(file.get(), 0, SEEK_END) == 0 ? ::ftello(file.get()) : -1;
    if (size < 0 || size > kLargestFile || ::fseeko(file.get(), 0, SEEK_SET) != 0)
        throw Failure{"cannot find the size of " + path, PATCH_NO_OLD_FILE};

    std::vector<char> content;
    try {
        content.resize(size);
    } catch (const std::bad_alloc&) {
        // Caught here so that the caller is told of the old file, and not given the general
        // failure that other allocations end in.
        throw Failure{"no memory for " + path, PATCH_NO_OLD_FILE};
    }
    // An empty file skips the read, because fread returns 0 for items of size 0 and that would
    // look like a failure.
    if (size > 0 && std::fread(content.data(), size, 1, file.get()) != 1)
        throw Failure{"fread(" + path + ")", PATCH_OLD_FILE_CUT_SHORT};
    return content;
}

/// One of the patch's blocks, decompressed as it is read.
class Block {
public:
    // Each block opens the patch for itself, since the three are read in turns and each needs its
    // own file position.
    Block(const std::string& path, int64_t start) : m_file(openFile(path)) {
        if (::fseeko(m_file.get(), start, SEEK_SET) != 0)
            throw Failure{"fseeko(" + path + ", " + std::to_string(start) + ")"};
        m_stream = BZ2_bzReadOpen(&m_state, m_file.get(), 0, 0, nullptr, 0);
        if (!m_stream) throw Failure{"BZ2_bzReadOpen, bz2err = " + std::to_string(m_state)};
    }
    // This releases the decompressor but not the file, which m_file closes afterwards.
    ~Block() { BZ2_bzReadClose(&m_state, m_stream); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    void read(std::span<char> bytes) {
        m_wasRead = true;
        corruptUnless(readUpTo(bytes) == bytes.size());
    }

    /// The checksum comes last, so what has been read is known to be sound only once the end is reached.
    void verify(std::span<char> scratch) {
        // Copies of length 0 read nothing, so a block that no step drew on is not checked at all.
        if (!m_wasRead) return;
        // The last data byte can be delivered before the end mark is seen, so one more read is
        // needed to reach the checksum. If surplus data fills the scratch buffer, the state stays
        // BZ_OK and the patch is refused.
        readUpTo(scratch);
        corruptUnless(m_state == BZ_STREAM_END);
    }

private:
    std::size_t readUpTo(std::span<char> bytes) {
        // Reading on after the end or an error would overwrite the state that verify has to look
        // at.
        if (m_state != BZ_OK) return 0;
        return BZ2_bzRead(&m_state, m_stream, bytes.data(), static_cast<int>(bytes.size()));
    }

    File m_file;
    BZFILE* m_stream = nullptr;
    int m_state = BZ_OK;
    bool m_wasRead = false;
};

/// Writes the new file a chunk at a time, so the size that a patch claims costs no memory.
class Patcher {
public:
    Patcher(const std::string& oldPath, const std::string& newPath, const std::string& patchPath)
        : m_header(readHeader(patchPath)),
          m_control(patchPath, kHeaderSize),
          m_diff(patchPath, m_header.diffStart),
          m_extra(patchPath, m_header.extraStart),
          m_old(readOldFile(oldPath)),
          m_newPath(newPath),
          m_new(newPath, kPackagePermissions) {}

    // The blocks are verified before the commit, so a patch with a wrong checksum fails while the
    // new file is still uncommitted.
    void run() {
        while (m_written < m_header.newSize) takeStep();
        for (Block* block : {&m_control, &m_diff, &m_extra}) block->verify(m_chunk);
        if (!m_new.commit()) throw Failure{m_newPath};
    }

private:
    // With "abcd" as the old file at position 0, diff bytes 0, 1, 0, the extra byte "X" and a move
    // of -2, a step writes "accX". The position goes to 3 and then back to 1.
    void takeStep() {
        char step[3 * kNumberSize];
        m_control.read(step);
        const int64_t diffLength = readLength(step);
        const int64_t extraLength = readLength(step + kNumberSize);
        const int64_t move = readOffset(step + 2 * kNumberSize);

        // Checked before anything is copied, so the output cannot outgrow the size in the header.
        corruptUnless(m_written + diffLength + extraLength <= m_header.newSize);
        // A move may lead anywhere; it is judged when the next step begins, so the last step's
        // move does not matter.
        corruptUnless(m_oldPosition >= 0 && m_oldPosition + diffLength <= kLargestFile);
        // The counter goes up just for steps that write nothing, and it runs over the whole patch.
        corruptUnless(diffLength + extraLength > 0 || ++m_idleSteps <= kMostIdleSteps);

        copy(m_diff, diffLength, [this](std::span<char> bytes) { addOldBytes(bytes); });
        copy(m_extra, extraLength, [](std::span<char>) {});
        m_oldPosition += move;
    }

    template <class Change>
    void copy(Block& block, int64_t length, Change change) {
        // A length of 70,000 is copied as 65,536 and then 4,464 bytes, and a length of 0 touches
        // neither the block nor the new file.
        for (int64_t left = length; left > 0; left -= kChunkSize) {
            const std::span<char> bytes(m_chunk.data(), std::min(left, kChunkSize));
            block.read(bytes);
            change(bytes);
            if (!m_new.append({bytes.data(), bytes.size()})) throw Failure{m_newPath};
        }
        m_written += length;
    }

    // Past the end of the old file there is nothing to add.
    void addOldBytes(std::span<char> bytes) {
        // With 10 old bytes, position 8 and a chunk of 5, the overlap is 2 and the last three diff
        // bytes stay as they are. Beyond the end the overlap is negative, and the loop does not
        // run.
        const int64_t overlap = std::min<int64_t>(std::ssize(bytes), std::ssize(m_old) - m_oldPosition);
        for (int64_t i = 0; i < overlap; ++i)
            bytes[i] = static_cast<char>(bytes[i] + m_old[m_oldPosition + i]);
        m_oldPosition += std::ssize(bytes);
    }

    // Members are initialised in this order: the blocks need the offsets in m_header, and a bad
    // header or old file throws before m_new is made.
    Header m_header;
    Block m_control;
    Block m_diff;
    Block m_extra;
    std::vector<char> m_old;
    std::string m_newPath;
    engine::files::StagedFile m_new;
    std::vector<char> m_chunk = std::vector<char>(kChunkSize);
    int64_t m_oldPosition = 0;
    int64_t m_written = 0;
    int m_idleSteps = 0;
};

}  // namespace

std::optional<int32_t> compute_value(const char* bytes) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    uint64_t bits = 0;
    // The lowest byte comes first, so the loop starts from the last. The top bit is a sign beside
    // a plain magnitude, not two's complement: 05, six zero bytes and 80 make -5.
    for (int i = kNumberSize - 1; i >= 0; --i) bits = bits << 8 | static_cast<uint8_t>(bytes[i]);
    if ((bits & ~kSign) > INT32_MAX) return std::nullopt;
    // The cast drops the upper half, where nothing but the sign bit can still be set. The
    // magnitude is at most INT32_MAX, so it can be negated without overflow.
    const auto magnitude = static_cast<int32_t>(bits);
    return bits & kSign ? -magnitude : magnitude;
}

PatchResult applyDeltaPatch(const std::string& oldPath, const std::string& newPath,
                            const std::string& patchPath) {
    try {
        Patcher(oldPath, newPath, patchPath).run();
        return PATCH_OK;
    } catch (const Failure& failure) {
        log(failure.message);
        return failure.result;
    } catch (const std::bad_alloc&) {
        log("no memory");
        return PATCH_FAILED;
    }
}

PatchResult applyDeltaPatch(int argc, const char* const* argv) {
    // The first argument is the program's own name, so three paths make a count of four.
    if (argc == 4) return applyDeltaPatch(argv[1], argv[2], argv[3]);
    log(std::string("usage: ") + (argc > 0 ? argv[0] : "restoreApk") + " oldfile newfile patchfile");
    return PATCH_FAILED;
}

// The Java runtime finds this function by its name, which has to match the package, class and
// method there. Java learns just whether it worked; the reason for a failure goes to the log.
extern "C" JNIEXPORT jboolean JNICALL Java_com_halvo_update_UpdateManager_restoreApk(JNIEnv* env, jobject,
                                                                                     jstring oldApk,
                                                                                     jstring newApk,
                                                                                     jstring diffApk) {
    const std::string oldPath = engine::jni::fromJava(env, oldApk);
    const std::string newPath = engine::jni::fromJava(env, newApk);
    const std::string patchPath = engine::jni::fromJava(env, diffApk);
    log(__func__);
    log("oldapk:" + oldPath);
    log("newapk:" + newPath);
    log("diffapk:" + patchPath);
    return applyDeltaPatch(oldPath, newPath, patchPath) == PATCH_OK;
}
