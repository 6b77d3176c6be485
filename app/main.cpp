// zarvex: the headless player of the game.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "app/Player.h"

namespace {

// A whole number of 1 or more that fits the frame counter, the whole text and nothing else.
bool ParseFrames(const std::string& text, long& out) {
    // from_chars takes no leading space or plus sign and stops at the first character it can't
    // use, so ptr == end is what rejects "12x". "-3" parses but fails the lower bound. The out
    // argument may already be changed when this returns false: after "12x" it holds 12.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zarvex: the game, headless"};
    // Exactly one subcommand must be given; a bare zarvex is a parse error and ends with code 2.
    app.require_subcommand(1);
    zarvex::PlayOptions options;
    options.content = ZX_DEFAULT_CONTENT;
    // Kept as text so that ParseFrames judges the whole argument and the error message can quote
    // it as typed.
    std::string frames;
    auto* play = app.add_subcommand("play", "Run the game on the content folder");
    play->add_option("--content", options.content, "Content folder")->check(CLI::ExistingDirectory);
    auto* dataDir = play->add_option("--data-dir", options.dataDir,
                                     "Folder of the save file and settings (default: the user's data folder)");
    auto* seconds = play->add_option("--seconds", options.seconds, "Game seconds to run");
    // Giving both lengths is a parse error, so Play never has to choose between them.
    play->add_option("--frames", frames, "Frames to run")->excludes(seconds);
    play->add_flag("--realtime", options.realtime, "Pace frames in real time");
    play->add_option("--clock", options.clock, "Start the device clock at this local time (yyyy-MM-ddTHH:mm:ss)");
    play->add_option("--touches", options.touches, "Replay a recorded touch script (JSON)")->check(CLI::ExistingFile);
    play->add_option("--status-every", options.statusEvery, "Seconds between status lines");
    play->add_option("--where", options.where,
                     "Report the screen centre of this UI object (root/child/path) in the summary");
    play->add_option("--buy", options.buy,
                     "Test: buy one unit of this store product once the game has started and the store is ready");
    play->add_option("--crash-at", options.crashAt,
                     "Test: kill the process (SIGKILL) at a named point: iap-delivered, iap-granted, iap-saved, "
                     "iap-confirmed")
        ->check(CLI::IsMember({"iap-delivered", "iap-granted", "iap-saved", "iap-confirmed"}));
    play->add_option("--log-level", options.logLevel, "Console log level: silent, error, warning, info")
        ->check(CLI::IsMember({"silent", "error", "warning", "info"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error. Help yields 0 and stays 0; the library's own error
        // codes all become 2, the code Play uses for bad arguments.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    // An empty folder name would silently mean the user's data folder.
    if (dataDir->count() > 0 && options.dataDir.empty()) {
        fmt::print(stderr, "zarvex: --data-dir: expected a folder, got an empty name\n");
        return 2;
    }
    // The count catches --frames "": the text is empty, yet it must fail in ParseFrames and not
    // leave frames at 0, which Play reads as not set.
    if (!frames.empty() || play->count("--frames") > 0) {
        if (!ParseFrames(frames, options.frames)) {
            fmt::print(stderr, "zarvex: --frames: expected a whole number from 1 to {}, got \"{}\"\n",
                       std::numeric_limits<long>::max(), frames);
            return 2;
        }
    }
    // Lets Play tell --seconds 0, which it rejects, from no length at all, which runs 10 seconds.
    options.secondsGiven = seconds->count() > 0;
    return zarvex::Play(options);
}
