/*
 * Turns the command line into a TGalleryOptions and supplies the help text. ParseGalleryArgs goes
 * through the arguments once from left to right, passes numbers to the two parsers and plain
 * arguments to TakeFile, and stops at the first one it cannot accept. Options read before that
 * point stay set, so they mean something only when the answer is true.
 */
#include "apps/gallery/GalleryOptions.h"

#include <charconv>
#include <cstring>

namespace {
// from_chars skips no blanks and stops at the first character that does not fit, so "500ms" fails
// on ptr == end, and a number too large for int fails on ec. Value can change even on failure:
// "-5" is stored before the test for above 0 refuses it.
bool ParseMilliseconds(const char* Text, int& Value)
{
    const char* end = Text + std::strlen(Text);
    auto [ptr, ec] = std::from_chars(Text, end, Value);
    return ec == std::errc() && ptr == end && Value > 0;
}

// Both limits are included. "nan" parses as a number but fails the comparisons, so it is refused
// as well.
bool ParseScale(const char* Text, double& Value)
{
    const char* end = Text + std::strlen(Text);
    auto [ptr, ec] = std::from_chars(Text, end, Value);
    // Below a quarter or above eight times the size nothing fits any more.
    return ec == std::errc() && ptr == end && Value >= 0.25 && Value <= 8;
}

// An empty BinaryFile stands for no file given, so an empty name must be refused here: stored, it
// would look like no file and let a second name through.
bool TakeFile(const std::string& Name, TGalleryOptions& Options, std::string& Error)
{
    if (Name.empty()) {
        Error = "an empty file name";
        return false;
    }
    if (!Options.BinaryFile.empty()) {
        Error = "only one file can be opened, not also \"" + Name + "\"";
        return false;
    }
    Options.BinaryFile = Name;
    return true;
}
} // namespace

bool ParseGalleryArgs(int Argc, const char* const* Argv, TGalleryOptions& Options, std::string& Error)
{
    for (int i = 1; i < Argc; ++i) {
        std::string arg = Argv[i];
        // Says only that another argument follows, not that it is a value: "--screenshot --help"
        // takes "--help" as the folder.
        bool hasValue = i + 1 < Argc;
        if (arg == "--help" || arg == "-h") {
            Options.ShowHelp = true;
        } else if (arg == "--screenshot") {
            if (!hasValue) {
                Error = "--screenshot needs the folder to write the pictures to";
                return false;
            }
            Options.ScreenshotDir = Argv[++i];
        } else if (arg == "--quit-after") {
            if (!hasValue || !ParseMilliseconds(Argv[i + 1], Options.QuitAfterMs)) {
                Error = "--quit-after needs a number of milliseconds above 0";
                return false;
            }
            // Skips the value just parsed, which the loop would otherwise take for a file name.
            // With "--quit-after 500 a.bin", i goes from 1 to 2 here and the loop's own step
            // reaches a.bin at 3.
            ++i;
        } else if (arg == "--scale") {
            if (!hasValue || !ParseScale(Argv[i + 1], Options.Scale)) {
                Error = "--scale needs a number from 0.25 to 8";
                return false;
            }
            ++i;
        } else if (arg == "--single-window") {
            Options.SingleWindow = true;
        } else if (arg == "--show-pages") {
            Options.ShowPages = true;
        } else if (arg == "--") {
            // Everything after it is a file name, even when it starts with a dash.
            for (++i; i < Argc; ++i)
                if (!TakeFile(Argv[i], Options, Error))
                    return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this branch and goes to TakeFile as a file name.
            Error = "unknown option " + arg;
            return false;
        } else if (!TakeFile(arg, Options, Error)) {
            return false;
        }
    }
    return true;
}

std::string GalleryUsage()
{
    return "usage: zq-gallery [--screenshot DIR] [--quit-after MS] [--scale N] [--single-window]\n"
           "                  [--show-pages] [FILE]\n"
           "\n"
           "Shows every control of ZQCtrls. The main window lists the pages; a click opens one.\n"
           "\n"
           "  FILE              open this file in the binary editor page at start\n"
           "                    (without it the page shows a sample file)\n"
           "  --screenshot DIR  render the main window and every page to DIR/<page>.png and exit;\n"
           "                    needs no display\n"
           "  --quit-after MS   close the gallery after MS milliseconds\n"
           "  --scale N         draw everything N times the size (default: ZQ_SCALE when set,\n"
           "                    otherwise the display's resolution against 96 dpi)\n"
           "  --single-window   show the whole screen in one desktop window instead of every\n"
           "                    form in a window of its own\n"
           "  --show-pages      open every page at start\n"
           "  --help            show this text\n"
           "\n"
           "Settings: the history edit's history is kept in\n"
           "  $XDG_CONFIG_HOME/zq-gallery/settings.json\n"
           "  (~/.config/zq-gallery/settings.json when XDG_CONFIG_HOME is not set).\n";
}
