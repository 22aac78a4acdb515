/*
 * Tests the file tools on real files in temporary folders: writing, checksums, screenshots and
 * unpacking. Failures are produced on purpose, by a limit on the file size or by archives built
 * byte by byte. The unpacking tests share a fixture that writes an archive from a list of entries,
 * unpacks it into a subfolder and reads single files back. Beside the returned result, they check
 * what is left on disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/Files.h"
#include "core/util/FileManagement.h"
#include "core/util/RUnzip.h"
#include "core/util/Tools.h"
#include "core/util/codec/Hash.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "support/platform/EngineTest.h"

namespace {

/// Makes writes stop after a few bytes, as on a full disk.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which would end the process. While the signal is
    // ignored, the write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered; without special rights, a lowered hard limit could not
        // be raised again.
        const rlimit small{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes first, so that no write can meet it once the old signal handling is back.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST(FileManagement, AShortWriteFailsAndKeepsTheOldFile) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path() + "new/folders/file";
    ASSERT_TRUE(FileManagement::WriteFile("old", path, 3));
    // The temporary lives until the end of the whole expression, so the limit covers the write and
    // is gone before the checks read or print anything.
    const bool written = (FullDisk(), FileManagement::WriteFile("much longer", path, 11));
    EXPECT_FALSE(written);
    // Empty data counts as a failure and must not empty the existing file.
    EXPECT_FALSE(FileManagement::WriteVectorCharFile({}, path));
    EXPECT_EQ(base::readFile(path), "old");
}

TEST(FileManagement, SumsAFileAsTheGameReadsIt) {
    const support::TemporaryFolder folder;
    EXPECT_EQ(FileManagement::GetFileMD5(folder.path() + "missing"), FileManagement::GetStringMD5(""));
    // The decoder drops the first byte, so the sum expected below is that of "abc" and not of the
    // stored "#abc".
    engine::FileUtils::getInstance().setDecoder([](const std::string& bytes) { return bytes.substr(1); });
    EXPECT_EQ(FileManagement::GetFileMD5(folder.write("file", "#abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The file utilities are shared by the whole process, so the decoder must not stay behind for
    // later tests.
    engine::FileUtils::getInstance().setDecoder({});
}

using Screenshot = support::EngineTest;

TEST_F(Screenshot, IsNumberedAndHasNoAlpha) {
    // The 8-byte signature, 8 bytes of chunk length and type, 8 bytes of width and height and 1
    // byte of bit depth come before it.
    constexpr std::size_t kPngColourTypeOffset = 25;
    constexpr char kRgb = 2;
    support::openOffscreenWindow({64, 36});
    engine::FileUtils::getInstance().setWritablePath(resources.path());
    engine::KeyValueStore().setInteger("SCREENSHOT", 7);

    EXPECT_EQ(Tools::screenShoot(), resources.path() + "SorvaneScreenShot_7.png");
    // This is the second picture, number 8, which leaves 9 as the next number.
    const std::string png = base::readFile(Tools::screenShoot()).value();
    EXPECT_EQ(engine::KeyValueStore().getInteger("SCREENSHOT"), 9);
    EXPECT_EQ(png[kPngColourTypeOffset], kRgb);
    int size = 0;
    // Four bytes for each pixel, 64 x 36 x 4 = 9216; the call also stores this count in size.
    EXPECT_EQ(Tools::getScreenPixelArr(size).size(), 64U * 36 * 4);
    EXPECT_EQ(engine::Image::decode(png).getWidth() * 36 * 4, size);
}

struct ZipEntry {
    std::string name;
    std::string content = {};
    // Combined with the true checksum by XOR, so 0 leaves it correct and any other value spoils
    // it.
    std::uint32_t checksumError = 0;
};

std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    // Puts the lowest byte first and fills up with zeros: 10 in ten bytes is one byte 10 and nine
    // zeros.
    for (; byteCount > 0; --byteCount, value >>= 8U) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

/// An uncompressed archive, written by hand so that it can hold what a zip library would refuse.
std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string files;
    std::string directory;
    for (const auto& [name, content, checksumError] : entries) {
        // The part that both kinds of record share. The first ten bytes hold version 10 and zeros
        // for flags, method, time and date, where method 0 means stored. The name length takes
        // four bytes, because the two upper ones serve as an extra field length of 0.
        const std::string header =
            littleEndian(10, 10) + littleEndian(Hash::CRC_32(content.data(), content.size()) ^ checksumError, 4) +
            littleEndian(content.size(), 4) + littleEndian(content.size(), 4) + littleEndian(name.size(), 4);
        // Must come before files grows, as the size so far is the offset of this entry's local
        // record.
        directory +=
            "PK\1\2" + littleEndian(10, 2) + header + littleEndian(0, 10) + littleEndian(files.size(), 4) + name;
        files += "PK\3\4" + header + name + content;
    }
    // The last number is the directory's offset, widened to six bytes so that it also covers a
    // comment length of 0.
    return files + directory + "PK\5\6" + littleEndian(0, 4) + littleEndian(entries.size(), 2) +
           littleEndian(entries.size(), 2) + littleEndian(directory.size(), 4) + littleEndian(files.size(), 6);
}

class Unzip : public testing::Test {
protected:
    bool unzip(const std::vector<ZipEntry>& entries) {
        return RUnzip::Unzip(folder.write("archive.zip", zipOf(entries)), folder.path() + "out/");
    }
    std::optional<std::string> unpacked(const std::string& name) {
        return base::readFile(folder.path() + "out/" + name);
    }

    support::TemporaryFolder folder;
};

TEST_F(Unzip, ReplacesFoldersButSparesTheDestinationAndItsOwnFiles) {
    folder.write("out/kept", "kept");
    folder.write("out/skins/stale", "stale");
    folder.write("out/songs/deep/stale", "stale");
    const std::string large(200000, 'x');
    ASSERT_TRUE(
        unzip({{"./"}, {"skins\\"}, {"skins/new", large}, {"songs/deep/early", "early"}, {"./songs/"}, {"empty"}}));
    EXPECT_EQ(unpacked("kept"), "kept");
    EXPECT_EQ(unpacked("skins/new"), large);
    EXPECT_EQ(unpacked("songs/deep/early"), "early");
    EXPECT_EQ(unpacked("empty"), "");
    EXPECT_EQ(unpacked("skins/stale"), std::nullopt);
    EXPECT_EQ(unpacked("songs/deep/stale"), std::nullopt);
}

TEST_F(Unzip, SkipsNamesThatLeaveTheDestination) {
    folder.write("victim", "safe");
    // Entries that lead out of the destination by dots, backslashes or an absolute path are passed
    // over, and the unpacking still succeeds. Two dots inside a name are no step upwards.
    ASSERT_TRUE(unzip({{"a/"},
                       {"../victim", "x"},
                       {"a\\..\\..\\victim", "x"},
                       {folder.path() + "victim", "x"},
                       {"../"},
                       {"two..dots", "fine"}}));
    EXPECT_EQ(unpacked("../victim"), "safe");
    EXPECT_EQ(unpacked("two..dots"), "fine");
}

TEST_F(Unzip, FailsWithoutDamagingWhatWasThere) {
    folder.write("out/file", "old");
    // Entries are written in turn, so the first one stays although the second fails its checksum.
    // The old content of that second file is kept.
    EXPECT_FALSE(unzip({{"first", "done"}, {"file", "new", 1}}));
    // "file" exists as a plain file, so no folder of that name can be made for the entry.
    EXPECT_FALSE(unzip({{"file/below", "cannot be written"}}));
    // The longest accepted name has 127 characters.
    EXPECT_FALSE(unzip({{std::string(128, 'n'), "x"}}));
    EXPECT_TRUE(unzip({{std::string(127, 'n'), "x"}}));
    EXPECT_FALSE(RUnzip::Unzip(folder.write("text.zip", "no archive"), folder.path()));
    EXPECT_EQ(unpacked("first"), "done");
    EXPECT_EQ(unpacked("file"), "old");
}

}  // namespace
