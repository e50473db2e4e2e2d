/*
 * Ties the in-memory folder to IndexedDB through Emscripten's asynchronous FS.syncfs. Mount
 * returns before the files are there; the JavaScript side later calls the exported
 * mm_web_storage_loaded, which runs the callback kept in gOnLoaded.
 */
#include "engine/platform/WebStorage.h"

#include <emscripten.h>

namespace mm {

namespace {

void (*gOnLoaded)() = nullptr;

// clang-format off
EM_JS(void, MountFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.error('[Storage] Cannot read the saved game: ' + error);
        _mm_web_storage_loaded();
    });
});

// Module.mmStorage is what the page (and its tests) can see: writes finished, and one running.
EM_JS(void, WriteBack, (), {
    const storage = Module.mmStorage || (Module.mmStorage = {writes: 0, isWriting: false, isAgain: false});
    if (storage.isWriting) {
        storage.isAgain = true;
        return;
    }
    storage.isWriting = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.error('[Storage] Cannot write the saved game: ' + error);
        if (storage.isAgain) {
            // Cleared before the next run starts, so a request made during that run is noted
            // afresh. Three Persist calls during one write thus lead to a single further write.
            storage.isAgain = false;
            run();
            return;
        }
        storage.isWriting = false;
        storage.writes++;
    });
    run();
});
// clang-format on

}  // namespace

void WebStorage::Mount(void (*onLoaded)()) {
    gOnLoaded = onLoaded;
    MountFolder(kFolder);
}

void WebStorage::Persist() {
    WriteBack();
}

}  // namespace mm

extern "C" EMSCRIPTEN_KEEPALIVE void mm_web_storage_loaded() {
    if (mm::gOnLoaded) mm::gOnLoaded();
}
