/*
 * Reads and replaces whole files through POSIX calls and turns errno values into FileResult errors
 * with readable text. Both read methods go through ReadAll and both write methods through
 * WriteAtomically, which fills a ".tmp" file beside the target and renames it into place. Move
 * uses the same rename and folder flush for files that already exist.
 */
#include "engine/storage/FileSerializer.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace mm {
namespace {

// A bare name has no parent path, so "a.dat" gives "." while "/data/a.dat" gives "/data"; the
// result can thus always be opened as a folder.
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

struct Failure {
    FileError error;
    std::string what;
};

// Turns an errno from a read into the words a log reader needs.
Failure ReadFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return {FileError::Missing, "the file is missing"};
        case EACCES:
        case EPERM:
            return {FileError::NoPermission, "permission denied"};
        case EISDIR:
            return {FileError::NotAFile, "it is a folder, not a file"};
        default:
            return {FileError::Unreadable, fmt::format("read failed ({})", std::strerror(error))};
    }
}

// Same for a write step (creating the temporary file, writing, flushing, renaming).
Failure WriteFailure(int error, const std::string& folder, const std::string& step) {
    switch (error) {
        // Writing creates the file itself, so a missing path here points at the folder, unlike in
        // ReadFailure.
        case ENOENT:
        case ENOTDIR:
            return {FileError::Missing, fmt::format("the folder \"{}\" is missing", folder)};
        case EACCES:
        case EPERM:
            return {FileError::NoPermission, fmt::format("no permission to write in \"{}\"", folder)};
        case EROFS:
            return {FileError::Unwritable, "the disk is read-only"};
        case ENOSPC:
        case EDQUOT:
            return {FileError::Unwritable, "the disk is full"};
        default:
            return {FileError::Unwritable, fmt::format("{} failed ({})", step, std::strerror(error))};
    }
}

template <class T>
FileResult<T> Fail(std::string_view verb, const std::string& path, Failure failure) {
    return FileResult<T>::Fail(failure.error, fmt::format("Cannot {} \"{}\": {}", verb, path, failure.what));
}

// A rename is only durable once the folder entry itself reaches the disk. The data is already
// in place when this fails, so it is worth a warning, not a failed write.
void FlushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // EINVAL means the file system does not support flushing a folder, which is no reason for a
    // warning.
    if (::fsync(fd) != 0 && errno != EINVAL)
        Log::Warning("[FileSerializer] Could not flush the folder \"{}\": {}", folder, std::strerror(errno));
    ::close(fd);
}

// Closes the descriptor on every early return.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now, reporting the error a delayed write may only show here.
    bool Close() {
        int result = ::close(fd);
        // Marks the descriptor as gone whatever the result, so the destructor cannot close a
        // number that may since belong to another file.
        fd = -1;
        return result == 0;
    }
};

// Loops because write may take only part of the data: if 4096 of 10000 bytes go out, the next
// round starts at byte 4096 with 5904 left. An interrupted call is repeated; on any other error
// errno is left for the caller. Size 0 succeeds at once.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

FileResult<std::string> ReadAll(const std::string& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return Fail<std::string>("read", path, ReadFailure(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Fail<std::string>("read", path, ReadFailure(errno));
    // Opening a folder read-only succeeds, so it has to be recognised here; EISDIR is passed in by
    // hand to get the matching text.
    if (S_ISDIR(info.st_mode)) return Fail<std::string>("read", path, ReadFailure(EISDIR));
    if (!S_ISREG(info.st_mode))
        return Fail<std::string>("read", path, {FileError::NotAFile, "it is not a regular file"});

    std::string content;
    // The size is only a hint to save reallocations; the loop reads until end of file, so a file
    // that grew or shrank meanwhile is still read to its actual end.
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail<std::string>("read", path, ReadFailure(errno));
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    return FileResult<std::string>::Ok(std::move(content));
}

FileResult<> WriteAtomically(const std::string& path, const char* data, size_t size) {
    const std::string folder = FolderOf(path);
    const std::string temp = path + ".tmp";
    // Takes errno before anything else can overwrite it.
    auto fail = [&](const char* step) {
        int error = errno;
        ::unlink(temp.c_str());
        return Fail<std::monostate>("write", path, WriteFailure(error, folder, step));
    };

    std::error_code ignored;
    // Checked first so that a folder as target is reported as such, before a temporary file is
    // created.
    if (std::filesystem::is_directory(path, ignored))
        return Fail<std::monostate>("write", path, {FileError::NotAFile, "it is a folder, not a file"});

    // O_TRUNC discards whatever an interrupted earlier write left in the temporary file.
    Descriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    // Does not use fail(), which would unlink a temporary file this call never opened.
    if (file.fd < 0) {
        int error = errno;
        return Fail<std::monostate>("write", path,
                                    WriteFailure(error, folder, fmt::format("creating \"{}\"", temp)));
    }
    if (!WriteAll(file.fd, data, size)) return fail("write");
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete content.
    if (::fsync(file.fd) != 0) return fail("flush");
    if (!file.Close()) return fail("close");
    // Up to this point the target is untouched, so each failure above leaves the old content in
    // place. The rename replaces it in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    FlushFolder(folder);
    return FileResult<>::Ok();
}

}  // namespace

FileResult<std::vector<std::uint8_t>> FileSerializer::ReadBytes(const std::string& path) {
    using Result = FileResult<std::vector<std::uint8_t>>;
    FileResult<std::string> text = ReadAll(path);
    // The error text already names the path, so it is passed on unchanged.
    if (!text) return Result::Fail(text.Error(), text.ErrorText());
    return Result::Ok(std::vector<std::uint8_t>(text.Value().begin(), text.Value().end()));
}

FileResult<std::string> FileSerializer::ReadText(const std::string& path) {
    return ReadAll(path);
}

FileResult<> FileSerializer::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FileResult<> FileSerializer::WriteText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

FileResult<> FileSerializer::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int error = errno;
        // ENOENT from rename can mean a missing source or a missing target folder. Only if the
        // source cannot be found either is the file itself reported missing; otherwise the message
        // names the target's folder.
        Failure failure = error == ENOENT && ::access(from.c_str(), F_OK) != 0
                              ? Failure{FileError::Missing, "the file is missing"}
                              : WriteFailure(error, FolderOf(to), "rename");
        return FileResult<>::Fail(failure.error,
                                  fmt::format("Cannot move \"{}\" to \"{}\": {}", from, to, failure.what));
    }
    FlushFolder(FolderOf(to));
    // A move between folders changes two directories: the new entry in one and the removed entry
    // in the other, so both are flushed. The target goes first, and within a single folder one
    // flush covers both changes.
    if (FolderOf(from) != FolderOf(to)) FlushFolder(FolderOf(from));
    return FileResult<>::Ok();
}

}  // namespace mm
