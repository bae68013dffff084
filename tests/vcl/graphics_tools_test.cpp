/*
 * Checks the font, pen and brush objects through their setters, their change notifications and the
 * GDI objects behind their handles. The setter tests pass a table of named lambdas to one
 * template, which runs each on a fresh object while a counter hooked into its OnChange keeps
 * score. The handle tests read the GDI object back with GetObject and compare its fields with the
 * values set.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/Graphics.h"

namespace {

// Counts OnChange of one tool.
struct TChangeCounter
{
    explicit TChangeCounter(TGraphicsObject& Obj)
    {
        // The handler keeps this and a reference to Obj, so the counter has to stay where it was
        // built and outlive the last change to Obj. It replaces a handler set earlier.
        Obj.OnChange = [this, &Obj](TObject* Sender) {
            EXPECT_EQ(Sender, &Obj);
            ++Count;
        };
    }
    int Count = 0;
};

template <typename T> struct TSetterCase
{
    const char* Name;
    // Set has to give a value other than a new object's default; otherwise the first call notifies
    // nobody and the case fails with a count of 0.
    std::function<void(T&)> Set;
};

// Each setter changes the value once (one OnChange), then sets the same value again (none).
template <typename T> void ExpectOneChangePerRealChange(const std::vector<TSetterCase<T>>& Cases)
{
    for (const auto& c : Cases) {
        // A new object for each case keeps the cases apart: Height and Size, for one, change the
        // same underlying value.
        T obj;
        TChangeCounter counter(obj);
        c.Set(obj);
        EXPECT_EQ(counter.Count, 1) << c.Name;
        c.Set(obj);
        EXPECT_EQ(counter.Count, 1) << c.Name << " set to the same value";
    }
}

LOGFONT LogFontOf(TFont& Font)
{
    LOGFONT lf{};
    // GetObject answers the number of bytes it filled in, so equality shows that the whole LOGFONT
    // was read.
    EXPECT_EQ(GetObject(Font.GetHandle(), sizeof lf, &lf), int(sizeof lf));
    return lf;
}

} // namespace

TEST(Font, SettersNotifyOnceAndOnlyOnChange)
{
    ExpectOneChangePerRealChange<TFont>({
        {"Name", [](TFont& f) { f.SetName("DejaVu Serif"); }},
        {"Height", [](TFont& f) { f.SetHeight(-20); }},
        {"Size", [](TFont& f) { f.SetSize(14); }},
        {"Style",
         [](TFont& f) {
             f.SetStyle({fsBold, fsUnderline});
         }},
        {"Pitch", [](TFont& f) { f.SetPitch(fpFixed); }},
        {"Charset", [](TFont& f) { f.SetCharset(ANSI_CHARSET); }},
        {"Color", [](TFont& f) { f.SetColor(clRed); }},
    });
}

TEST(Font, DefaultsAndSizeFollowsHeightAt96Dpi)
{
    TFont f;
    EXPECT_EQ(f.GetName(), "MS Sans Serif");
    EXPECT_EQ(f.GetHeight(), -11);
    EXPECT_EQ(f.GetSize(), 8); // 11 * 72 / 96 = 8.25
    EXPECT_EQ(f.GetColor(), clWindowText);
    EXPECT_EQ(f.GetCharset(), DEFAULT_CHARSET);
    EXPECT_TRUE(f.GetStyle().Empty());
    struct
    {
        int32_t Size, Height;
    } sizes[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {24, -32}};
    // The height is -(size * 96 / 72), rounded to the nearest: 10 gives 13.33, so -13, and 14
    // gives 18.67, so -19. Reading back, 13 * 72 / 96 = 9.75 rounds to 10 again.
    for (auto s : sizes) {
        f.SetSize(s.Size);
        EXPECT_EQ(f.GetHeight(), s.Height) << s.Size;
        EXPECT_EQ(f.GetSize(), s.Size) << s.Size;
    }
    // 16 * 72 / 96 = 12, with the sign turned round.
    f.SetHeight(16); // a cell height: the size reads negative, as on the platform
    EXPECT_EQ(f.GetSize(), -12);
    f.SetName(""); // an empty face name is ignored
    EXPECT_EQ(f.GetName(), "MS Sans Serif");
}

TEST(Font, HandleIsMadeOnDemandAndRemadeAfterAChange)
{
    TFont f;
    // This has to be asked before LogFontOf, whose GetHandle call makes the font.
    EXPECT_FALSE(f.HandleAllocated());
    LOGFONT lf = LogFontOf(f);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");

    f.SetStyle({fsBold, fsItalic, fsStrikeOut});
    f.SetHeight(-20);
    f.SetPitch(fpFixed);
    lf = LogFontOf(f);
    EXPECT_EQ(lf.lfHeight, -20);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_FALSE(lf.lfUnderline);
    EXPECT_TRUE(lf.lfStrikeOut);
    // The low two bits hold the pitch; the bits above them hold the family and are masked off.
    EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);

    // The colour is applied by the canvas, so it leaves the GDI font alone; other changes free
    // the old font.
    HFONT h = f.GetHandle();
    f.SetColor(clRed);
    EXPECT_EQ(f.GetHandle(), h);
    f.SetHeight(-12);
    // GetObjectType answers 0 for a handle that names no object. It is asked before the next
    // GetHandle, since a new font might be given the same handle value.
    EXPECT_EQ(GetObjectType(h), 0u);
}

TEST(Font, AssignCopiesEverythingWithOneNotification)
{
    TFont a, b;
    a.SetName("DejaVu Sans Mono");
    a.SetHeight(-15);
    a.SetStyle({fsItalic});
    a.SetPitch(fpFixed);
    a.SetCharset(ANSI_CHARSET);
    a.SetColor(clBlue);
    // The counter is attached after b is built and before the copy, so the six differing values
    // have to arrive as one notification. The second Assign finds nothing different and adds none.
    TChangeCounter counter(b);
    b.Assign(&a);
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(b.GetName(), "DejaVu Sans Mono");
    EXPECT_EQ(b.GetHeight(), -15);
    EXPECT_EQ(b.GetStyle(), TFontStyles{fsItalic});
    EXPECT_EQ(b.GetPitch(), fpFixed);
    EXPECT_EQ(b.GetCharset(), ANSI_CHARSET);
    EXPECT_EQ(b.GetColor(), clBlue);
    b.Assign(&a);
    EXPECT_EQ(counter.Count, 1);
    TPen pen;
    EXPECT_THROW(b.Assign(&pen), EConvertError);
}

TEST(Font, UnchangedFontWritesNothingToFormFiles)
{
    TFont f;
    auto storedAndChanged = [&f] {
        std::vector<String> names;
        // The names are compared in the order AllProps gives them, so a new property or another
        // order shows up here.
        for (const TPropInfo* p : TFont::StaticClass()->AllProps())
            if (p->IsStored(&f) && !p->IsDefault(&f))
                names.push_back(p->Name);
        return names;
    };
    EXPECT_TRUE(storedAndChanged().empty());
    // Size 12 makes the height -16, which differs from the default -11.
    f.SetSize(12); // Size is another view of Height: only Height is written
    f.SetColor(clBtnText);
    f.SetStyle({fsBold});
    EXPECT_EQ(storedAndChanged(), (std::vector<String>{"Color", "Height", "Style"}));
    const TPropInfo* color = TFont::StaticClass()->FindProp("Color");
    ASSERT_TRUE(color && color->Idents);
    String ident;
    EXPECT_TRUE(color->Idents->IntToIdent(std::get<int64_t>(color->Get(&f)), ident));
    EXPECT_EQ(ident, "clBtnText");
}

TEST(Pen, SettersNotifyOnceAndOnlyOnChange)
{
    ExpectOneChangePerRealChange<TPen>({
        {"Color", [](TPen& p) { p.SetColor(clRed); }},
        {"Width", [](TPen& p) { p.SetWidth(3); }},
        {"Style", [](TPen& p) { p.SetStyle(psDot); }},
        {"Mode", [](TPen& p) { p.SetMode(pmXor); }},
    });
    TPen p;
    TChangeCounter counter(p);
    // The refused value leaves the default width of 1 and notifies nobody.
    p.SetWidth(-1); // not a width
    EXPECT_EQ(p.GetWidth(), 1);
    EXPECT_EQ(counter.Count, 0);
    p.SetMode(pmNotXor);
    EXPECT_EQ(p.GetRop2(), R2_NOTXORPEN);
}

TEST(Pen, HandleDescribesThePen)
{
    TPen p;
    p.SetColor(clBtnShadow);
    p.SetWidth(2);
    p.SetStyle(psInsideFrame);
    LOGPEN lp{};
    ASSERT_GT(GetObject(p.GetHandle(), sizeof lp, &lp), 0);
    EXPECT_EQ(lp.lopnStyle & PS_STYLE_MASK, PS_INSIDEFRAME);
    EXPECT_EQ(lp.lopnWidth.x, 2);
    // The handle carries the real colour: clBtnShadow is looked up in the system colours when the
    // pen is made.
    EXPECT_EQ(lp.lopnColor, GetSysColor(COLOR_BTNSHADOW));
}

TEST(Brush, SettersNotifyOnceAndAColourMakesAClearBrushSolid)
{
    ExpectOneChangePerRealChange<TBrush>({
        {"Color", [](TBrush& b) { b.SetColor(clRed); }},
        {"Style", [](TBrush& b) { b.SetStyle(bsCross); }},
    });
    TBrush b;
    b.SetStyle(bsClear);
    // Attached after bsClear is set, so only the colour call is counted. A new brush is already
    // white, hence the one notification stems from the style going back to solid.
    TChangeCounter counter(b);
    b.SetColor(clWhite); // the same colour still changes the style
    EXPECT_EQ(b.GetStyle(), bsSolid);
    EXPECT_EQ(counter.Count, 1);
    b.SetStyle(bsDiagCross);
    b.SetColor(clRed); // hatches keep their style
    EXPECT_EQ(b.GetStyle(), bsDiagCross);
    LOGBRUSH lb{};
    ASSERT_GT(GetObject(b.GetHandle(), sizeof lb, &lb), 0);
    EXPECT_EQ(lb.lbStyle, BS_HATCHED);
    EXPECT_EQ(lb.lbHatch, uintptr_t(HS_DIAGCROSS));
    EXPECT_EQ(lb.lbColor, COLORREF(clRed));
}
