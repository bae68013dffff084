// The gallery's command line.
#pragma once

#include <string>

struct TGalleryOptions
{
    std::string ScreenshotDir; // non-empty: render the main window and every page to PNG files and exit
    int QuitAfterMs = 0;       // > 0: close the gallery after this long (CI runs)
    std::string BinaryFile;    // the binary editor page's file, opened at start; empty: a sample file
    bool ShowHelp = false;
};

// Reads the arguments after the program's name. False, with what is wrong in Error, when they
// cannot be understood.
bool ParseGalleryArgs(int Argc, const char* const* Argv, TGalleryOptions& Options, std::string& Error);

// What --help prints: the options, and where the gallery keeps its settings.
std::string GalleryUsage();
