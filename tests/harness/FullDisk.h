#pragma once
// FullDisk: while it lives, the process cannot grow any file — a disk without a byte to spare.
// It is a file-size limit of 0 bytes, so no file can grow and no log or shared-memory file can be
// made; a write past the limit fails instead of raising SIGXFSZ.

#include <sys/resource.h>

#include <csignal>

namespace mm {

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_Saved);
        _SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = _Saved;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_Saved);
        std::signal(SIGXFSZ, _SavedHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _Saved{};
    void (*_SavedHandler)(int) = nullptr;
};

}  // namespace mm
