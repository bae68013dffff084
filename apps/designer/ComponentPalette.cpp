/*
 * Draws the palette's buttons and turns mouse actions on them into requests to the form designer.
 * BuildPalette makes one button per registered class and hands each the same designer, whose
 * palette class is the shared state: a button draws itself down while its class is the chosen one.
 * A press and release without much movement toggles that choice, while a longer pull asks the
 * designer to place the component at the release point. Icons are made once, in the button's
 * constructor.
 */
#include "apps/designer/ComponentPalette.h"

#include <cctype>

#include "apps/designer/FormDesigner.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/TabSheet.h"

namespace {

// The class name's capitals after the T ("TZQColorPicker" -> "ZCP"), at most three.
String Initials(const String& ClassName)
{
    String out;
    // Starts at 1 to skip the leading T, so "TButton" gives "B".
    for (size_t i = 1; i < ClassName.size() && out.size() < 3; ++i)
        if (std::isupper(static_cast<unsigned char>(ClassName[i])))
            out += ClassName[i];
    // A name with no capital after its first character falls back to its first two characters.
    return out.empty() ? ClassName.substr(0, 2) : out;
}

} // namespace

std::unique_ptr<TBitmap> PaletteIcon(TClass Class)
{
    auto bitmap = std::make_unique<TBitmap>();
    // A registered bitmap keeps its own size; its pixels lie row by row, so pixel (x, y) is at y *
    // Width + x.
    if (const TPaletteBitmap* b = PaletteBitmapOf(Class)) {
        bitmap->SetSize(b->Width, b->Height);
        for (int y = 0; y < b->Height; ++y) {
            uint32_t* row = bitmap->GetScanLine(y);
            for (int x = 0; x < b->Width; ++x)
                row[x] = TBitmap::RGBToPixel(b->Pixels[size_t(y * b->Width + x)]);
        }
        return bitmap;
    }
    bitmap->SetSize(PaletteBitmapSize, PaletteBitmapSize);
    TCanvas* c = bitmap->GetCanvas();
    c->GetBrush()->SetColor(clBtnFace);
    c->FillRect(TRect{0, 0, PaletteBitmapSize, PaletteBitmapSize});
    c->GetBrush()->SetColor(clWhite);
    c->FillRect(TRect{2, 2, 22, 22});
    c->GetBrush()->SetColor(clGray);
    c->FrameRect(TRect{2, 2, 22, 22});
    // With a clear brush the text leaves the box behind it as it was.
    c->GetBrush()->SetStyle(bsClear);
    c->GetFont()->SetHeight(-8);
    c->GetFont()->SetColor(clNavy);
    String text = Initials(Class->Name);
    TSize extent = c->TextExtent(text);
    c->TextOut((PaletteBitmapSize - extent.cx) / 2, (PaletteBitmapSize - extent.cy) / 2, text);
    return bitmap;
}

TPaletteButton::TPaletteButton(TComponent* AOwner, TClass AClass, TFormDesigner* ADesigner)
    : TCustomControl(AOwner), FClass(AClass), FDesigner(ADesigner), FIcon(PaletteIcon(AClass))
{
    SetBounds(0, 0, ButtonSize, ButtonSize);
    SetHint(AClass->Name);
    SetShowHint(true);
}

void TPaletteButton::Paint()
{
    TCanvas* c = GetCanvas();
    TRect r = GetClientRect();
    // Either reason is enough: the mouse is holding this button, or its class is waiting for a
    // click on the form.
    bool down = FPressed || FDesigner->GetPaletteClass() == FClass;
    c->GetBrush()->SetColor(down ? clBtnHighlight : clBtnFace);
    c->FillRect(r);
    c->GetPen()->SetColor(down ? clBtnShadow : clBtnHighlight);
    c->MoveTo(r.left, r.bottom - 1);
    c->LineTo(r.left, r.top);
    c->LineTo(r.right - 1, r.top);
    c->GetPen()->SetColor(down ? clBtnHighlight : clBtnShadow);
    c->LineTo(r.right - 1, r.bottom - 1);
    c->LineTo(r.left, r.bottom - 1);
    int offset = down ? 1 : 0;
    c->Draw((r.Width() - FIcon->GetWidth()) / 2 + offset, (r.Height() - FIcon->GetHeight()) / 2 + offset,
            FIcon.get());
}

void TPaletteButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    FPressed = true;
    FDragging = false;
    FPressedAt = TPoint{X, Y};
    Invalidate();
}

void TPaletteButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    // More than 4 pixels on either axis makes it a drag. The flag stays set until the next press,
    // so coming back to the button doesn't turn it into a click again.
    if (FPressed && (std::abs(X - FPressedAt.x) > 4 || std::abs(Y - FPressedAt.y) > 4))
        FDragging = true;
}

void TPaletteButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !FPressed)
        return;
    FPressed = false;
    if (FDragging) {
        // Let go over the form: placed there. Anywhere else: nothing.
        FDesigner->SetPaletteClass(nullptr);
        FDesigner->PlaceAt(FClass, ClientToScreen(TPoint{X, Y}));
    } else {
        // Clicking the chosen button again takes the choice back.
        FDesigner->SetPaletteClass(FDesigner->GetPaletteClass() == FClass ? nullptr : FClass);
    }
    if (GetParent())
        GetParent()->Invalidate(); // the other buttons come up
    Invalidate();
}

void BuildPalette(TPageControl* Pages, TFormDesigner* Designer)
{
    for (const TPalettePage& page : GetPalettePages()) {
        auto* sheet = new TTabSheet(Pages->GetOwner());
        sheet->SetPageControl(Pages);
        sheet->SetCaption(page.Name);
        int x = 4;
        for (TClass c : page.Classes) {
            auto* button = new TPaletteButton(Pages->GetOwner(), c, Designer);
            button->SetLeft(x);
            button->SetTop(3);
            button->SetParent(sheet);
            // Buttons are 30 wide with a gap of 1, so they start at 4, 35, 66 and so on.
            x += TPaletteButton::ButtonSize + 1;
        }
    }
    if (Pages->GetPageCount() > 0)
        Pages->SetActivePageIndex(0);
}
