#include "engine/audio/ClipLibrary.h"

#include "engine/audio/WavFile.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace mm {

namespace {

struct Library {
    std::mutex mutex;  // guards the four below: Prefetch runs beside the main thread
    std::map<std::string, WavResult, std::less<>> read;  // read ahead, not made into clips yet
    std::set<std::string, std::less<>> reading;          // being read by a Prefetch
    std::set<std::string, std::less<>> made;             // paths of `clips`
    int filesRead = 0;
    std::condition_variable isRead;  // a file of `reading` moved to `read`
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // main thread only
};

// Never destroyed: clips must not outlive the sound output at exit (Clear lets go of them first).
Library& TheLibrary() {
    static Library* library = new Library;
    return *library;
}

// A clip made on an output that has since closed has no buffer any more.
bool IsPlayable(const std::shared_ptr<AudioClip>& clip) {
    return clip && clip->Buffer() != 0;
}

}  // namespace

void ClipLibrary::Prefetch(const std::vector<std::string>& paths) {
    Library& library = TheLibrary();
    for (const std::string& path : paths) {
        {
            std::lock_guard lock(library.mutex);
            if (library.read.contains(path) || library.reading.contains(path) || library.made.contains(path))
                continue;
            library.reading.insert(path);
        }
        WavResult wav = WavFile::Read(path);
        std::lock_guard lock(library.mutex);
        ++library.filesRead;
        library.read.emplace(path, std::move(wav));
        library.reading.erase(path);
        library.isRead.notify_all();
    }
    // Done means read, also the files another Prefetch was still reading.
    std::unique_lock lock(library.mutex);
    library.isRead.wait(lock, [&] {
        return std::none_of(paths.begin(), paths.end(),
                            [&](const std::string& path) { return library.reading.contains(path); });
    });
}

std::shared_ptr<AudioClip> ClipLibrary::Get(const std::string& path) {
    Library& library = TheLibrary();
    if (auto found = library.clips.find(path); found != library.clips.end() && IsPlayable(found->second))
        return found->second;
    std::optional<WavResult> wav;
    {
        std::unique_lock lock(library.mutex);
        library.isRead.wait(lock, [&] { return !library.reading.contains(path); });
        if (auto node = library.read.extract(path)) wav = std::move(node.mapped());
    }
    if (!wav) {
        wav = WavFile::Read(path);
        std::lock_guard lock(library.mutex);
        ++library.filesRead;
    }
    std::shared_ptr<AudioClip> clip = AudioClip::Load(path, *wav);
    if (!clip) return nullptr;
    library.clips[path] = clip;
    std::lock_guard lock(library.mutex);
    library.made.insert(path);
    return clip;
}

int ClipLibrary::FilesRead() {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    return library.filesRead;
}

void ClipLibrary::Clear() {
    Library& library = TheLibrary();
    library.clips.clear();
    std::lock_guard lock(library.mutex);
    library.read.clear();
    library.made.clear();
    library.filesRead = 0;
}

}  // namespace mm
