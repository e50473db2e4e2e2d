/*
 * Writes, reads and moves real files in a temporary folder and checks both the contents and the
 * way failures are reported. Results convert to true on success; on failure they carry an error
 * kind and a text that names the path. Writing goes through a temporary file beside the target, so
 * the tests also look at what is left in the folder. Some cases depend on file permissions and are
 * left out for root, who is not bound by them.
 */
#include "engine/storage/FileSerializer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace mm;
namespace fs = std::filesystem;

namespace {

class FileSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/mm-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // A test may leave the folder read-only, and nothing in it could be deleted then. The
        // permissions come back first.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::string PathOf(const std::string& name) const { return folder + "/" + name; }
    // Names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The order of a directory listing is unspecified, so the names are sorted before they are
        // compared.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

TEST_F(FileSerializerTest, BytesAndTextRoundTrip) {
    std::string binary;
    // All 256 byte values, among them zero and both line-end characters: text that stopped at a
    // zero or had its line ends converted would differ.
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
    // The contents go to the same path one after another. The 3 MiB text comes before one of 11
    // bytes, so a write that failed to shorten the file would leave a visible tail.
    const std::vector<std::string> contents = {"", "StoreData", binary, std::string(3 << 20, 'z'),
                                               "short again"};
    const std::string path = PathOf("StoreData.dat");
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        std::vector<std::uint8_t> bytes(content.begin(), content.end());
        // The second write runs only if the first failed, to put its error text in the message.
        ASSERT_TRUE(FileSerializer::WriteBytes(path, bytes))
            << FileSerializer::WriteBytes(path, bytes).ErrorText();
        FileResult<std::vector<std::uint8_t>> readBytes = FileSerializer::ReadBytes(path);
        ASSERT_TRUE(readBytes);
        EXPECT_EQ(readBytes.Value(), bytes);

        ASSERT_TRUE(FileSerializer::WriteText(path, content));
        FileResult<std::string> readText = FileSerializer::ReadText(path);
        ASSERT_TRUE(readText);
        EXPECT_EQ(readText.Value(), content);
        EXPECT_EQ(Names(), std::vector<std::string>{"StoreData.dat"});
    }
}

// One way to fail. The prepare function builds the situation inside the empty test folder and
// returns the path to try; words is a fragment that the error text must contain.
struct FailureCase {
    const char* name;
    std::function<std::string(const std::string& folder)> prepare;  // returns the path to use
    bool isWrite;
    FileError error;
    std::string words;
    bool needsPermissions;  // root ignores file permissions
};

TEST_F(FileSerializerTest, FailuresNameTheFileAndTheCause) {
    const std::vector<FailureCase> cases = {
        {"read a missing file", [](const std::string& f) { return f + "/none.dat"; }, false,
         FileError::Missing, "the file is missing", false},
        {"read from a missing folder", [](const std::string& f) { return f + "/gone/none.dat"; }, false,
         FileError::Missing, "the file is missing", false},
        {"read a folder",
         [](const std::string& f) {
             fs::create_directory(f + "/sub");
             return f + "/sub";
         },
         false, FileError::NotAFile, "it is a folder, not a file", false},
        {"read without permission",
         [](const std::string& f) {
             std::ofstream(f + "/locked.dat") << "x";
             fs::permissions(f + "/locked.dat", fs::perms::none);
             return f + "/locked.dat";
         },
         false, FileError::NoPermission, "permission denied", true},
        {"write into a missing folder", [](const std::string& f) { return f + "/gone/new.dat"; }, true,
         FileError::Missing, "is missing", false},
        {"write over a folder",
         [](const std::string& f) {
             fs::create_directory(f + "/sub");
             return f + "/sub";
         },
         true, FileError::NotAFile, "it is a folder, not a file", false},
        {"write into a read-only folder",
         [](const std::string& f) {
             fs::create_directory(f + "/ro");
             // Read and execute let the folder be listed and entered, but no file can be created
             // in it.
             fs::permissions(f + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
             return f + "/ro/new.dat";
         },
         true, FileError::NoPermission, "no permission to write in", true},
    };
    const bool isRoot = geteuid() == 0;
    for (const FailureCase& c : cases) {
        if (c.needsPermissions && isRoot) continue;
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder. The locked file and the empty read-only folder
        // can still be removed, since that needs write permission on their parent and not on
        // themselves.
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string path = c.prepare(folder);
        std::string text;
        FileError error;
        if (c.isWrite) {
            FileResult<> result = FileSerializer::WriteText(path, "data");
            EXPECT_FALSE(result);
            error = result.Error();
            text = result.ErrorText();
        } else {
            FileResult<std::string> result = FileSerializer::ReadText(path);
            EXPECT_FALSE(result);
            error = result.Error();
            text = result.ErrorText();
        }
        EXPECT_EQ(error, c.error);
        // The path must appear in quotes exactly as it was passed in, so that a message tells
        // which file was meant.
        EXPECT_NE(text.find("\"" + path + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
    }
}

// A write that fails part way leaves the old file as it was and no temporary file behind.
TEST_F(FileSerializerTest, FailedWriteKeepsTheOldFile) {
    const std::string path = PathOf("StoreData.dat");
    ASSERT_TRUE(FileSerializer::WriteText(path, "old record"));
    // A folder already holds the name that the write needs for its temporary file. The error text
    // therefore names that path, and the target is never touched.
    fs::create_directory(path + ".tmp");  // the temporary file cannot be made
    FileResult<> result = FileSerializer::WriteText(path, "new record");
    EXPECT_EQ(result.Error(), FileError::Unwritable);
    EXPECT_NE(result.ErrorText().find(path + ".tmp"), std::string::npos) << result.ErrorText();
    EXPECT_EQ(FileSerializer::ReadText(path).Value(), "old record");

    if (geteuid() == 0) return;  // root writes into read-only folders
    // The blocking folder goes while the parent is still writable. It could not be removed after
    // the next line, and it would interfere with the permission case.
    fs::remove(path + ".tmp");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The old file itself is still writable. The refusal comes from the folder, where no temporary
    // file can be created.
    EXPECT_EQ(FileSerializer::WriteText(path, "new record").Error(), FileError::NoPermission);
    EXPECT_EQ(FileSerializer::ReadText(path).Value(), "old record");
}

TEST_F(FileSerializerTest, MoveReplacesTheTargetAndNamesAMissingSource) {
    ASSERT_TRUE(FileSerializer::WriteText(PathOf("a"), "A"));
    ASSERT_TRUE(FileSerializer::WriteText(PathOf("b"), "B"));
    ASSERT_TRUE(FileSerializer::Move(PathOf("a"), PathOf("b")));
    EXPECT_EQ(FileSerializer::ReadText(PathOf("b")).Value(), "A");
    // The source name is gone and the target exists once: a move, not a copy.
    EXPECT_EQ(Names(), std::vector<std::string>{"b"});

    // The first move used up the source, so the same call now fails and has to name the source,
    // not the target.
    FileResult<> missing = FileSerializer::Move(PathOf("a"), PathOf("b"));
    EXPECT_EQ(missing.Error(), FileError::Missing);
    EXPECT_NE(missing.ErrorText().find(PathOf("a")), std::string::npos) << missing.ErrorText();
}

}  // namespace
