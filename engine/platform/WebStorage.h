#pragma once
// WebStorage: the data folder of the web build, kept in the browser's IndexedDB (web build only).
// The folder lives in memory while the page runs; Mount loads it from IndexedDB and Persist
// writes it back.

namespace mm {

class WebStorage {
public:
    static constexpr const char* kFolder = "/save";

    // Mounts IndexedDB at kFolder and loads what it holds; `onLoaded` runs once the files are
    // there (also when nothing could be read: the game then starts afresh).
    static void Mount(void (*onLoaded)());
    // Writes the folder back to IndexedDB. A write asked for while one runs follows it, so the
    // last state always lands.
    static void Persist();
};

}  // namespace mm
