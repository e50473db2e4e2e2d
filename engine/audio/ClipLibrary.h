#pragma once
// ClipLibrary: clips by file path, loaded once for the whole process, so a scene that is built
// again (the merge scene after a parking level) plays the clips it had without reading them
// again. Prefetch reads and checks files on whatever thread calls it (a scene's loading work runs
// beside the main thread); Get makes the clip on the main thread from what was prefetched, or
// reads the file itself when nothing was.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace mm {

class ClipLibrary {
public:
    // Reads the files that are not in the library yet and returns once all of them are read;
    // safe beside Get on the main thread and beside another Prefetch.
    static void Prefetch(const std::vector<std::string>& paths);
    // Null, with the loader's error line, when the file cannot be played.
    static std::shared_ptr<AudioClip> Get(const std::string& path);
    // Files read from disk since the last Clear (prefetched or not).
    static int FilesRead();
    // Lets go of every clip; before the sound output closes for good.
    static void Clear();
};

}  // namespace mm
