// sound_synth: writes every sound and music clip of the game as WAV files plus a manifest.

#include "tools/sound_synth/Export.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <exception>

int main(int argc, char** argv) {
    CLI::App app{
        "Synthesises the game's sound effects and music loops into 16-bit mono WAV files "
        "(<key>.wav) and a manifest.json listing them. Output is identical on every run."};
    std::string folder;
    bool isQuiet = false;
    bool isMusicHalfRate = false;
    app.add_option("-o,--out", folder, "Folder to write the clips and manifest.json into")->required();
    app.add_flag("-q,--quiet", isQuiet, "Print nothing on success");
    app.add_flag("--music-half-rate", isMusicHalfRate,
                 "Write the music loops at 22050 Hz (the web build's download)");
    // On a parse error or a help request this macro returns from main with CLI11's own exit code,
    // so nothing is exported.
    CLI11_PARSE(app, argc, argv);
    try {
        // Quiet mode drops only the success line; failures are still reported.
        auto clips = mm::synth::ExportClips(folder, isMusicHalfRate);
        if (!isQuiet) fmt::print("sound_synth: wrote {} clips to {}\n", clips.size(), folder);
    } catch (const std::exception& e) {
        // Errors go to stderr with exit code 1, which lets a calling build script notice a failed
        // export even in quiet mode.
        fmt::print(stderr, "sound_synth: {}\n", e.what());
        return 1;
    }
    return 0;
}
