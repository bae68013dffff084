// Lines and figures whose points lie far outside the surface: only what reaches the surface costs
// time, and the pixels there are those of the same line or figure given with near points.
#include <chrono>
#include <climits>

#include "gdi_canvas.h"
#include "tests/support/NamedCases.h"

namespace {

constexpr int kFar = 1 << 30;

struct TFarLineCase
{
    std::string Name;
    int Style, Width;
    POINT FarFrom, FarTo;   // beyond the surface
    POINT NearFrom, NearTo; // the same slope and dash phase where the surface is
};
ZQ_PRINTS_CASE_NAME(TFarLineCase)

class GdiFarLines : public ::testing::TestWithParam<TFarLineCase>
{
protected:
    static std::string Draw(TGdiCanvas& C, int Style, int Width, POINT From, POINT To)
    {
        TSelected pen(C.Dc, CreatePen(Style, Width, kRed));
        SetBkMode(C.Dc, TRANSPARENT);
        MoveToEx(C.Dc, From.x, From.y, nullptr);
        LineTo(C.Dc, To.x, To.y);
        return C.Picture(RECT{0, 0, 40, 30}, kRed);
    }
};

TEST_P(GdiFarLines, CostWhatTheirVisiblePartCostsAndMatchNearLines)
{
    const TFarLineCase& c = GetParam();
    TGdiCanvas near(40, 30), far(40, 30);
    std::string expected = Draw(near, c.Style, c.Width, c.NearFrom, c.NearTo);
    ASSERT_NE(expected.find('#'), std::string::npos) << "the near line misses the surface";
    auto start = std::chrono::steady_clock::now();
    std::string drawn = Draw(far, c.Style, c.Width, c.FarFrom, c.FarTo);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(drawn, expected);
    EXPECT_LT(seconds, 1.0); // stepping through every pixel of the far line takes many seconds
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GdiFarLines,
    ::testing::Values(
        TFarLineCase{"Diagonal", PS_SOLID, 1, {-kFar, -kFar}, {kFar, kFar}, {-40, -40}, {80, 80}},
        TFarLineCase{"HalfSlope", PS_SOLID, 1, {-kFar, -kFar / 2}, {kFar, kFar / 2}, {-40, -20}, {40, 20}},
        // 2^30 and 40 leave the same remainder by the dash period (24) and the dot period (6).
        TFarLineCase{"DashedAcross", PS_DASH, 1, {-kFar, 5}, {kFar, 5}, {-40, 5}, {60, 5}},
        TFarLineCase{
            "DottedSteepUpwards", PS_DOT, 1, {kFar / 2, kFar}, {-kFar / 2, -kFar}, {20, 40}, {-20, -40}},
        TFarLineCase{"WholeCoordinateRange", PS_SOLID, 1, {INT_MIN, 7}, {INT_MAX, 7}, {-40, 7}, {80, 7}},
        TFarLineCase{"WidePen", PS_SOLID, 5, {-kFar, 12}, {kFar, 12}, {-40, 12}, {80, 12}},
        TFarLineCase{
            "WidePenWholeRange", PS_SOLID, 3, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {-40, -40}, {80, 80}}),
    TZQCaseName());

// A clip rectangle keeps exactly the pixels of the unclipped line that lie inside it, dash phase
// included, for lines in every direction that enter, leave, cross or miss it.
TEST(GdiClippedLines, KeepTheUnclippedPixelsInsideTheClip)
{
    const RECT clip{7, 5, 31, 22};
    const POINT ends[] = {{0, 0},   {39, 29}, {12, 27}, {35, 3}, {2, 18},
                          {20, 10}, {-9, 14}, {45, 1},  {19, -6}};
    for (int style : {PS_SOLID, PS_DASHDOT})
        for (POINT a : ends)
            for (POINT b : ends) {
                TGdiCanvas whole(40, 30), clipped(40, 30);
                for (TGdiCanvas* c : {&whole, &clipped}) {
                    if (c == &clipped)
                        IntersectClipRect(c->Dc, clip.left, clip.top, clip.right, clip.bottom);
                    TSelected pen(c->Dc, CreatePen(style, 1, kRed));
                    SetBkMode(c->Dc, OPAQUE);
                    SetBkColor(c->Dc, kGreen);
                    MoveToEx(c->Dc, a.x, a.y, nullptr);
                    LineTo(c->Dc, b.x, b.y);
                }
                for (COLORREF ink : {kRed, kGreen})
                    EXPECT_EQ(clipped.Picture(clip, ink), whole.Picture(clip, ink))
                        << "style " << style << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
                EXPECT_EQ(clipped.Count(kWhite, clip) + 40 * 30 -
                              (clip.right - clip.left) * (clip.bottom - clip.top),
                          clipped.Count(kWhite));
            }
}

// Figures whose boxes reach far beyond the surface fill and outline only their visible rows.
TEST(GdiFarFigures, RectangleAndEllipseAcrossTheCoordinateRange)
{
    TGdiCanvas far(40, 30), near(40, 30);
    for (TGdiCanvas* c : {&far, &near}) {
        TSelected pen(c->Dc, CreatePen(PS_SOLID, 1, kRed));
        TSelected brush(c->Dc, CreateSolidBrush(kBlue));
        if (c == &far)
            Rectangle(c->Dc, -kFar, -kFar, kFar, 5);
        else
            Rectangle(c->Dc, -10, -10, 50, 5);
    }
    EXPECT_EQ(far.Picture(RECT{0, 0, 40, 30}, kRed), near.Picture(RECT{0, 0, 40, 30}, kRed));
    EXPECT_EQ(far.Count(kBlue), 40 * 4);

    TGdiCanvas oval(40, 30);
    TSelected pen(oval.Dc, CreatePen(PS_DOT, 1, kRed));
    TSelected brush(oval.Dc, CreateSolidBrush(kBlue));
    auto start = std::chrono::steady_clock::now();
    Ellipse(oval.Dc, -kFar, -kFar, kFar, kFar);
    EXPECT_EQ(oval.Count(kBlue), 40 * 30); // the surface lies deep inside
    // The pie's edges run from the centre (just above and left of the surface) through (10, 30) and
    // (40, 20), and it turns from the first to the second: a wedge across the surface.
    oval.Clear(kWhite);
    Pie(oval.Dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 10, 30, 40, 20);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_EQ(oval.At(20, 15), kBlue);
    EXPECT_EQ(oval.At(39, 29), kBlue);
    EXPECT_NE(oval.At(39, 2), kBlue);
    EXPECT_NE(oval.At(0, 29), kBlue);
}

} // namespace
