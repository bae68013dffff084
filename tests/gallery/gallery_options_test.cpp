// The gallery's command line.
#include <gtest/gtest.h>

#include <vector>

#include "apps/gallery/GalleryOptions.h"
#include "tests/support/NamedCases.h"

namespace {
// Feeds command lines to ParseGalleryArgs and compares the options it fills, or the error text it
// gives. Each row of the table is one test: the arguments are put behind a program name, parsed
// into fresh options, and checked against Expected, or against ErrorPart for lines that must be
// refused. Presenting and Opts build the expected options and leave the fields they do not take at
// their defaults, so a row also checks that one option does not disturb the others.
struct TArgsCase
{
    const char* Name;
    std::vector<const char*> Args; // after the program's name
    bool Ok;
    TGalleryOptions Expected;
    const char* ErrorPart = ""; // a part of the error message when not Ok
};

ZQ_PRINTS_CASE_NAME(TArgsCase)

TGalleryOptions Presenting(double Scale, bool SingleWindow, bool ShowPages)
{
    TGalleryOptions o;
    o.Scale = Scale;
    o.SingleWindow = SingleWindow;
    o.ShowPages = ShowPages;
    return o;
}

TGalleryOptions Opts(std::string Dir, int QuitAfter, std::string File, bool Help = false)
{
    TGalleryOptions o;
    o.ScreenshotDir = std::move(Dir);
    o.QuitAfterMs = QuitAfter;
    o.BinaryFile = std::move(File);
    o.ShowHelp = Help;
    return o;
}

class GalleryArgs : public ::testing::TestWithParam<TArgsCase>
{
};
} // namespace

TEST_P(GalleryArgs, Parse)
{
    const TArgsCase& c = GetParam();
    // No null follows the last argument, so the parser has to keep to the count it is given; the
    // rows that end in "--screenshot" or "--scale" depend on that.
    std::vector<const char*> argv{"zq-gallery"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    TGalleryOptions o;
    std::string error;
    ASSERT_EQ(ParseGalleryArgs(int(argv.size()), argv.data(), o, error), c.Ok) << error;
    // Expected is left at its defaults in the rows that fail, and what a refused command line
    // leaves in the options is not checked.
    if (!c.Ok) {
        EXPECT_NE(error.find(c.ErrorPart), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(o.ScreenshotDir, c.Expected.ScreenshotDir);
    EXPECT_EQ(o.QuitAfterMs, c.Expected.QuitAfterMs);
    EXPECT_EQ(o.BinaryFile, c.Expected.BinaryFile);
    EXPECT_EQ(o.ShowHelp, c.Expected.ShowHelp);
    // An exact comparison works here because 1.5 has an exact binary form.
    EXPECT_EQ(o.Scale, c.Expected.Scale);
    EXPECT_EQ(o.SingleWindow, c.Expected.SingleWindow);
    EXPECT_EQ(o.ShowPages, c.Expected.ShowPages);
}

// A number must fill its whole argument, so "30s" is refused for the text after its digits. Zero
// is refused for the time and the scale alike, and a scale of 20 is too large while 1.5 passes.
// After "--" a leading dash no longer marks an option.
INSTANTIATE_TEST_SUITE_P(
    Cases, GalleryArgs,
    ::testing::Values(
        TArgsCase{"Nothing", {}, true, Opts("", 0, "")},
        TArgsCase{"AFile", {"data.bin"}, true, Opts("", 0, "data.bin")},
        TArgsCase{
            "AllOptions", {"--screenshot", "out", "--quit-after", "3000", "f"}, true, Opts("out", 3000, "f")},
        TArgsCase{"Help", {"--help"}, true, Opts("", 0, "", true)},
        TArgsCase{"ShortHelp", {"-h"}, true, Opts("", 0, "", true)},
        TArgsCase{"DashAloneIsAFileName", {"-"}, true, Opts("", 0, "-")},
        TArgsCase{"AfterDoubleDashADashedFile", {"--", "--odd-name"}, true, Opts("", 0, "--odd-name")},
        TArgsCase{"UnknownOption", {"--bogus"}, false, {}, "unknown option --bogus"},
        TArgsCase{"ScreenshotWithoutFolder", {"--screenshot"}, false, {}, "--screenshot needs"},
        TArgsCase{"QuitAfterWithoutNumber", {"--quit-after"}, false, {}, "--quit-after needs"},
        TArgsCase{"QuitAfterNotANumber", {"--quit-after", "soon"}, false, {}, "--quit-after needs"},
        TArgsCase{"QuitAfterTrailingText", {"--quit-after", "30s"}, false, {}, "--quit-after needs"},
        TArgsCase{"QuitAfterZero", {"--quit-after", "0"}, false, {}, "--quit-after needs"},
        TArgsCase{"TwoFiles", {"a", "b"}, false, {}, "only one file"},
        TArgsCase{"EmptyFileName", {""}, false, {}, "empty file name"},
        TArgsCase{"PresenterOptions",
                  {"--scale", "1.5", "--single-window", "--show-pages"},
                  true,
                  Presenting(1.5, true, true)},
        TArgsCase{"ScaleWithoutNumber", {"--scale"}, false, {}, "--scale needs"},
        TArgsCase{"ScaleNotANumber", {"--scale", "big"}, false, {}, "--scale needs"},
        TArgsCase{"ScaleZero", {"--scale", "0"}, false, {}, "--scale needs"},
        TArgsCase{"ScaleTooLarge", {"--scale", "20"}, false, {}, "--scale needs"}),
    TZQCaseName());
