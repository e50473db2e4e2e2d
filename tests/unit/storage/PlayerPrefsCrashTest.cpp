#include "StorageFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

using namespace mm;

namespace {

constexpr int kKeysPerFrame = 50;
constexpr int kRounds = 40;

std::string KeyOf(int i) {
    return "Frame-" + std::to_string(i);
}

// Runs in the forked child: writes frame after frame until it is killed, and says so once its
// first frame of this run is stored (a busy machine may otherwise never get that far).
[[noreturn]] void WriteFramesForever(const std::string& path, int readyPipe) {
    if (!PlayerPrefs::Open(path)) _exit(2);
    const int first = PlayerPrefs::GetInt(KeyOf(0)) + 1;
    for (int frame = first; frame < 10'000'000; ++frame) {
        for (int i = 0; i < kKeysPerFrame; ++i) PlayerPrefs::SetInt(KeyOf(i), frame);
        PlayerPrefs::CommitFrame();
        if (frame == first && write(readyPipe, "r", 1) != 1) _exit(4);
    }
    _exit(3);
}

class PlayerPrefsCrashTest : public StorageFixture {};

// A process killed at any moment leaves only whole frames: every key of a frame carries the same
// frame number, and each run moves the count on past the frame it had stored.
TEST_F(PlayerPrefsCrashTest, KilledWriterLeavesOnlyWholeFrames) {
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 5000);
    int last = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesForever(DbPath(), ready[1]);
        close(ready[1]);
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1) << "the writer stored no frame";
        close(ready[0]);
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);

        log.Clear();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
        const int frame = PlayerPrefs::GetInt(KeyOf(0));
        int whole = 0;
        for (int i = 0; i < kKeysPerFrame; ++i) whole += PlayerPrefs::GetInt(KeyOf(i)) == frame;
        PlayerPrefs::Close();
        ASSERT_EQ(whole, kKeysPerFrame) << "frame " << frame << " is torn";
        ASSERT_GT(frame, last);
        last = frame;
    }
}

}  // namespace
