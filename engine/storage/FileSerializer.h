#pragma once
// FileSerializer: whole-file reads and crash-safe writes. A write goes to a temporary file in the
// same folder, is flushed to the disk and renamed over the target, and the folder is flushed, so
// after a crash the file holds either the old bytes or the new ones, never a mix.
// Failures come back as a FileResult whose text names the file and what went wrong.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mm {

enum class FileError {
    None,
    Missing,       // the file (or its folder) does not exist
    NotAFile,      // the path names a folder or a device
    NoPermission,  // the file or folder may not be read / written
    Unreadable,    // reading failed part way (I/O error)
    Unwritable,    // writing, flushing or renaming failed (disk full, I/O error, read-only disk)
};

template <class T = std::monostate>
class FileResult {
public:
    static FileResult Ok(T value = T{}) { return FileResult(std::move(value), FileError::None, {}); }
    static FileResult Fail(FileError error, std::string text) {
        return FileResult(T{}, error, std::move(text));
    }

    bool IsOk() const { return _Error == FileError::None; }
    explicit operator bool() const { return IsOk(); }
    FileError Error() const { return _Error; }
    // Empty on success; otherwise e.g. "Cannot read \"/data/StoreData.dat\": the file is missing".
    const std::string& ErrorText() const { return _ErrorText; }
    const T& Value() const { return _Value; }
    T& Value() { return _Value; }

private:
    FileResult(T value, FileError error, std::string text)
        : _Value(std::move(value)), _Error(error), _ErrorText(std::move(text)) {}

    T _Value;
    FileError _Error;
    std::string _ErrorText;
};

class FileSerializer {
public:
    static FileResult<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    static FileResult<std::string> ReadText(const std::string& path);

    // Replaces the file's content atomically; on failure the old file is left as it was.
    static FileResult<> WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    static FileResult<> WriteText(const std::string& path, std::string_view text);

    // Renames `from` to `to` (replacing `to`) and flushes the folder so the rename survives a crash.
    static FileResult<> Move(const std::string& from, const std::string& to);
};

}  // namespace mm
