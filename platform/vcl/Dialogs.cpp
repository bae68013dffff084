/*
 * Builds a form from a message, a dialog type and a set of buttons, and runs it modally unless a
 * hook answers first. The enumerator values of the type and the buttons serve as indexes into the
 * tables here, so enums and tables have to change together. The layout runs from top to bottom:
 * the label is measured first, the button row is placed below it, and the form's client size is
 * set last. The icon, label and buttons are owned by the form and are freed with it.
 */
#include "platform/vcl/Dialogs.h"

#include <algorithm>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/FormsScreen.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Label.h"

namespace {
// The static is built on the first call, so a hook can be set even from another file's static
// initialiser.
TZQMessageDlgHook& Hook()
{
    static TZQMessageDlgHook h;
    return h;
}

struct TButtonInfo
{
    const char* Caption;
    TModalResult Result;
};
// In the order of TMsgDlgBtn, which is also the order of the buttons in the dialog.
const TButtonInfo ButtonInfos[] = {
    {"&Yes", mrYes},
    {"&No", mrNo},
    {"OK", mrOk},
    {"Cancel", mrCancel},
    {"&Abort", mrAbort},
    {"&Retry", mrRetry},
    {"&Ignore", mrIgnore},
    {"&All", mrAll},
    {"N&o to All", mrNoToAll},
    {"Yes to &All", mrYesToAll},
    {"&Help", mrNone},
};

// Indexed by TMsgDlgType. There is no entry for mtCustom, so CreateMessageDialog has to sort that
// type out before it looks here.
const char* const Captions[] = {"Warning", "Error", "Information", "Confirm"};

// The dialog's icon, drawn by code: a yellow triangle with "!", a red disc with a cross, a blue
// disc with "i" or "?".
class TMessageIcon : public TGraphicControl
{
public:
    TMessageIcon(TComponent* AOwner, TMsgDlgType Type) : TGraphicControl(AOwner), FType(Type) {}

protected:
    void Paint() override
    {
        TCanvas* c = GetCanvas();
        int s = std::min(GetWidth(), GetHeight());
        c->GetPen()->SetColor(clBlack);
        if (FType == mtWarning) {
            c->GetBrush()->SetColor(TColor(0x00FFFF)); // yellow
            c->Polygon({TPoint{s / 2, 0}, TPoint{s - 1, s - 2}, TPoint{0, s - 2}});
        } else {
            // A TColor holds blue in its highest used byte, then green, then red, so 0xC05000 is
            // blue C0, green 50 and no red.
            c->GetBrush()->SetColor(FType == mtError ? clRed : TColor(0xC05000));
            c->Ellipse(0, 0, s, s);
        }
        String glyph = FType == mtWarning ? "!" : FType == mtError ? "X" : FType == mtInformation ? "i" : "?";
        c->GetFont()->SetStyle(TFontStyles{fsBold});
        // A negative height asks for the size of the characters without the leading above them.
        // For s = 32 this is -160 / 8 = -20; multiplying first keeps the division from losing
        // precision.
        c->GetFont()->SetHeight(-s * 5 / 8);
        c->GetFont()->SetColor(FType == mtWarning ? clBlack : clWhite);
        // Set only after the shape is filled. With a solid brush the text would paint a box over
        // the shape.
        c->GetBrush()->SetStyle(bsClear);
        TSize t = c->TextExtent(glyph);
        // The triangle is wider at the bottom, so its sign sits lower than the centre, by 32 / 10
        // = 3 pixels at the usual size.
        c->TextOut((s - t.cx) / 2, (s - t.cy) / 2 + (FType == mtWarning ? s / 10 : 0), glyph);
    }

private:
    TMsgDlgType FType;
};

// OK wins over Yes; without either, the first button in enum order is taken, so No and Cancel give
// No.
TMsgDlgBtn DefaultButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbOK, mbYes})
        if (Buttons.Contains(b))
            return b;
    for (int b = mbYes; b <= mbHelp; ++b)
        if (Buttons.Contains(TMsgDlgBtn(b)))
            return TMsgDlgBtn(b);
    return mbOK;
}

// When neither Cancel nor No is present the answer is OK, even if the set lacks it. With Yes and
// Abort no button matches, and none becomes the cancel button.
TMsgDlgBtn CancelButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbCancel, mbNo})
        if (Buttons.Contains(b))
            return b;
    return mbOK;
}
} // namespace

void ZQSetMessageDlgHook(TZQMessageDlgHook Value)
{
    Hook() = std::move(Value);
}

TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons)
{
    // Must come before the buttons are counted: a count of 0 would make the row width -8.
    if (Buttons.Empty())
        Buttons = TMsgDlgButtons{mbOK};
    auto* form = TForm::CreateNew(nullptr);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(DlgType == mtCustom ? (Application ? Application->GetTitle() : String())
                                         : Captions[DlgType]);
    const int margin = 11, gap = 8, buttonW = 75, buttonH = 25, iconSize = 32, textW = 320;

    int textLeft = margin;
    if (DlgType != mtCustom) {
        auto* icon = new TMessageIcon(form, DlgType);
        icon->SetParent(form);
        icon->SetBounds(margin, margin, iconSize, iconSize);
        textLeft += iconSize + 2 * gap;
    }
    auto* text = new TLabel(form);
    text->SetName("Message");
    text->SetParent(form);
    text->SetWordWrap(true);
    text->SetBounds(textLeft, margin, textW, 13);
    // Set last, so that the label sizes itself with wrapping and width already in place.
    text->SetCaption(Msg);
    // The label's automatic size wraps at its width; a short message needs less.
    int textH = std::max(text->GetHeight(), iconSize);
    int textRight = textLeft + text->GetWidth();

    int count = 0;
    for (int b = mbYes; b <= mbHelp; ++b)
        count += Buttons.Contains(TMsgDlgBtn(b));
    int rowW = count * buttonW + (count - 1) * gap;
    // Example with an icon, a text 100 wide and three buttons: the row is 3 * 75 + 2 * 8 = 241,
    // the text needs 59 + 100 + 11 = 170, so the width is 241 + 22 = 263 and the row starts at 11.
    int clientW = std::max(textRight + margin, rowW + 2 * margin);
    int top = margin + textH + 2 * gap;
    int x = (clientW - rowW) / 2;
    TMsgDlgBtn def = DefaultButton(Buttons), cancel = CancelButton(Buttons);
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (!Buttons.Contains(TMsgDlgBtn(b)))
            continue;
        auto* button = new TButton(form);
        button->SetParent(form);
        button->SetCaption(ButtonInfos[b].Caption);
        button->SetModalResult(ButtonInfos[b].Result);
        button->SetBounds(x, top, buttonW, buttonH);
        button->SetDefault(b == def);
        button->SetCancel(b == cancel);
        if (b == def)
            form->SetActiveControl(button);
        x += buttonW + gap;
    }
    form->SetClientWidth(clientW);
    form->SetClientHeight(top + buttonH + margin);
    return form;
}

int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    if (Hook())
        return Hook()(Msg, DlgType, Buttons, HelpCtx);
    std::unique_ptr<TForm> dialog(CreateMessageDialog(Msg, DlgType, Buttons));
    return dialog->ShowModal();
}
