// The gallery's command line.
#pragma once

#include <string>

struct TGalleryOptions
{
    std::string ScreenshotDir; // non-empty: render the main window and every page to PNG files and exit
    int QuitAfterMs = 0;       // > 0: close the gallery after this long (CI runs)
    std::string BinaryFile;    // the binary editor page's file, opened at start; empty: a sample file
    bool ShowHelp = false;
    bool SingleWindow = false; // the whole screen in one desktop window instead of a window per form
    double Scale = 0;          // > 0: the screen's resolution is 96 dpi times this; 0: the desktop's
    bool ShowPages = false;    // opens every page at start, each as its screenshot shows it
};

// Reads the arguments after the program's name. False, with what is wrong in Error, when they
// cannot be understood.
bool ParseGalleryArgs(int Argc, const char* const* Argv, TGalleryOptions& Options, std::string& Error);

// What --help prints: the options, and where the gallery keeps its settings.
std::string GalleryUsage();
