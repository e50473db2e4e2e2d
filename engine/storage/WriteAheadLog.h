#pragma once
// Reads an SQLite write-ahead log frame by frame, as SQLite does when it opens the database.
// SQLite stops at the first frame that fails its checksum and silently drops everything after
// it, which is right for a frame torn by a power cut at the end of the log but hides a log that
// was damaged in the middle. A log is damaged when a frame of the current generation follows a
// bad one (frames left from an earlier generation carry other salts), or when its header is bad
// while frames follow it.

#include <optional>
#include <string>

namespace mm {

struct WriteAheadLogDamage {
    int goodFrames = 0;   // frames SQLite will still apply
    int totalFrames = 0;  // frames of the current generation in the file
};

// Nothing when the log is whole, missing, or only torn at its end.
std::optional<WriteAheadLogDamage> FindWriteAheadLogDamage(const std::string& path);

}  // namespace mm
