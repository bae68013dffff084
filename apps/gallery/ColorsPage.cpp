// The page of the colour and brush controls: a colour picker and a colour grid that show the same
// colours (each owns its storage; the grid gets a copy), a brush style picker, a pen and a brush
// preview that follow both pickers, and a button that edits the picker's colours in the colour
// storage dialog.
#include "apps/gallery/ColorsPage.h"
#include "apps/gallery/GalleryPageRegistry.h"

#include <cstdio>

#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Windows.h"

static const TGalleryPageRegistration Registration{60, "Colour and brush pickers",
                                                   MakeGalleryPage<TColorsPage>};

namespace {
String ColorText(TColor Color)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%06X", unsigned(Color) & 0xFFFFFFu);
    return text;
}
} // namespace

TColorsPage::TColorsPage()
{
    FPen.SetWidth(3);
    Load("ColorsPage");
}

TColorsPage::~TColorsPage()
{
    // The previews only refer to the pen and brush; they must not paint them once they are gone.
    if (auto* pen = Find<TZQPenBrushPreview>("PenPreview"))
        pen->PreviewPen = nullptr;
    if (auto* brush = Find<TZQPenBrushPreview>("BrushPreview"))
        brush->PreviewBrush = nullptr;
}

void TColorsPage::SetStatus(const String& Text)
{
    if (auto* label = Find<TLabel>("StatusLabel"))
        label->SetCaption(Text);
}

void TColorsPage::ColorChosen(TColor Color)
{
    // The setters return early on an unchanged value, so the picker and the grid settle at once.
    if (auto* picker = Find<TZQColorPicker>("ColorPicker"))
        picker->SetSelectedColor(Color);
    if (auto* grid = Find<TZQColorGrid>("ColorGrid"))
        grid->SetSelectedColor(Color);
    if (auto* brushes = Find<TZQBrushStylePicker>("BrushPicker"))
        brushes->SetBrushColor(Color);
    FPen.SetColor(Color);
    FBrush.SetColor(Color);
    for (const char* name : {"PenPreview", "BrushPreview"})
        if (auto* preview = Find<TZQPenBrushPreview>(name))
            preview->Invalidate();
    SetStatus("Colour " + ColorText(Color));
}

void TColorsPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             auto* picker = Find<TZQColorPicker>("ColorPicker");
                             auto* grid = Find<TZQColorGrid>("ColorGrid");
                             if (picker && grid)
                                 grid->SetColors(picker->GetColors());
                             if (auto* pen = Find<TZQPenBrushPreview>("PenPreview"))
                                 pen->PreviewPen = &FPen;
                             if (auto* brush = Find<TZQPenBrushPreview>("BrushPreview"))
                                 brush->PreviewBrush = &FBrush;
                             if (auto* brushes = Find<TZQBrushStylePicker>("BrushPicker"))
                                 FBrush.SetStyle(brushes->GetBrushStyle());
                             if (picker)
                                 ColorChosen(picker->GetSelectedColor());
                             SetStatus("Pick a colour or a brush style; Alt+Down opens a picker's popup.");
                         }));
    Form->RegisterMethod("PickerColorChanged", TNotifyEvent([this](TObject* Sender) {
                             if (auto* picker = dynamic_cast<TZQColorPicker*>(Sender))
                                 ColorChosen(picker->GetSelectedColor());
                         }));
    Form->RegisterMethod("GridColorChanged", TNotifyEvent([this](TObject* Sender) {
                             if (auto* grid = dynamic_cast<TZQColorGrid*>(Sender))
                                 ColorChosen(grid->GetSelectedColor());
                         }));
    Form->RegisterMethod("BrushStyleChanged", TNotifyEvent([this](TObject* Sender) {
                             auto* brushes = dynamic_cast<TZQBrushStylePicker*>(Sender);
                             if (!brushes)
                                 return;
                             FBrush.SetStyle(brushes->GetBrushStyle());
                             if (auto* preview = Find<TZQPenBrushPreview>("BrushPreview"))
                                 preview->Invalidate();
                         }));
    Form->RegisterMethod("EditColorsClick", TNotifyEvent([this](TObject*) {
                             auto* picker = Find<TZQColorPicker>("ColorPicker");
                             if (!picker)
                                 return;
                             if (EditColorStorage(picker->GetColors(), "Picker colours") != mrOk) {
                                 SetStatus("The colours stay as they were.");
                                 return;
                             }
                             if (auto* grid = Find<TZQColorGrid>("ColorGrid"))
                                 grid->SetColors(picker->GetColors());
                             SetStatus("The picker and the grid show the edited colours.");
                         }));
}

void TColorsPage::PrepareScreenshot()
{
    auto* picker = Find<TZQColorPicker>("ColorPicker");
    if (!picker)
        return;
    picker->SetFocus();
    Application->ProcessMessages();
    // As a user opens it: Alt+Down, then two steps right and one down.
    const WORD keys[] = {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN};
    ZQInputKey(VK_MENU, true);
    ZQInputKey(VK_DOWN, true);
    ZQInputKey(VK_DOWN, false);
    ZQInputKey(VK_MENU, false);
    Application->ProcessMessages();
    for (size_t i = 1; i < std::size(keys); ++i) {
        ZQInputKey(keys[i], true);
        ZQInputKey(keys[i], false);
        Application->ProcessMessages();
    }
}
