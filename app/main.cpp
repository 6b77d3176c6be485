// zarvex: the headless player of the game.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/Player.h"

int main(int argc, char** argv) {
    CLI::App app{"zarvex: the game, headless"};
    app.require_subcommand(1);
    zarvex::PlayOptions options;
    options.content = ZX_DEFAULT_CONTENT;
    auto* play = app.add_subcommand("play", "Run the game on the content folder");
    play->add_option("--content", options.content, "Content folder")->check(CLI::ExistingDirectory);
    play->add_option("--data-dir", options.dataDir, "Folder of the save file and settings (default: the user's data folder)");
    auto* seconds = play->add_option("--seconds", options.seconds, "Game seconds to run")->check(CLI::PositiveNumber);
    play->add_option("--frames", options.frames, "Frames to run")->check(CLI::PositiveNumber)->excludes(seconds);
    play->add_flag("--realtime", options.realtime, "Pace frames in real time");
    play->add_option("--clock", options.clock, "Start the device clock at this local time (yyyy-MM-ddTHH:mm:ss)");
    play->add_option("--touches", options.touches, "Replay a recorded touch script (JSON)")->check(CLI::ExistingFile);
    play->add_option("--status-every", options.statusEvery, "Seconds between status lines")->check(CLI::PositiveNumber);
    play->add_option("--where", options.where,
                     "Report the screen centre of this UI object (root/child/path) in the summary");
    play->add_option("--log-level", options.logLevel, "Console log level: silent, error, warning, info")
        ->check(CLI::IsMember({"silent", "error", "warning", "info"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return zarvex::Play(options);
}
