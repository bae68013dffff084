/*
 * Makes tool windows that can be docked into a page control and pulled out again. MakeToolWindow
 * marks each form with the tag 0x7001, and the destructor uses that tag to find the ones still
 * floating. The button handler and PrepareScreenshot both go through MakeToolWindow, so numbering
 * and placing follow one counter.
 */
#include "apps/gallery/PageControlPage.h"

#include "apps/gallery/GalleryPageRegistry.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streaming.h"

static const TGalleryPageRegistration Registration{65, "Page control", MakeGalleryPage<TPageControlPage>};

TPageControlPage::TPageControlPage()
{
    // Loading creates components by their class names, so these classes have to be registered
    // before Load.
    RegisterClasses({TPageControl::StaticClass(), TTabSheet::StaticClass()});
    Load("PageControlPage");
}

TPageControlPage::~TPageControlPage()
{
    // Tool windows that float are forms of their own; docked ones go with the page's form.
    for (int i = Screen->GetCustomFormCount() - 1; i >= 0; --i) {
        // Deleting a form takes it out of Screen's list. Counting down means that only places
        // already visited shift, so no form is skipped.
        TCustomForm* f = Screen->GetCustomForm(i);
        if (f->GetTag() == 0x7001 && !f->GetParent())
            delete f;
    }
}

void TPageControlPage::SetStatus(const String& Text)
{
    if (auto* status = Find<TLabel>("StatusLabel"))
        status->SetCaption(Text);
}

// The form has no owner, so while it floats only the destructor above frees it. FToolCount goes up
// in the caption line, before the top is worked out: the second window is "Tool 2", 80 below the
// page form's top and 10 to the right of it.
TForm* TPageControlPage::MakeToolWindow()
{
    auto* tool = TForm::CreateNew(nullptr);
    tool->SetTag(0x7001);
    tool->SetCaption("Tool " + std::to_string(++FToolCount));
    tool->SetBorderStyle(bsSizeToolWin);
    tool->SetDragKind(dkDock);
    tool->SetFont(GetForm()->GetFont());
    tool->SetClientWidth(220);
    tool->SetClientHeight(120);
    TForm* form = GetForm();
    tool->SetLeft(form->GetLeft() + form->GetWidth() + 10);
    tool->SetTop(form->GetTop() + 40 * FToolCount);
    auto* text = new TLabel(tool);
    text->SetParent(tool);
    text->SetBounds(12, 12, 200, 40);
    text->SetCaption("Drag my caption onto the\npage control to dock me.");
    tool->Show();
    return tool;
}

void TPageControlPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("NewToolClick", TNotifyEvent([this](TObject*) {
                             TForm* tool = MakeToolWindow();
                             SetStatus(tool->GetCaption() +
                                       " made: drag its caption onto the pages; drag its tab out again.");
                         }));
    Form->RegisterMethod("PagesChange", TNotifyEvent([this](TObject* Sender) {
                             auto* pages = dynamic_cast<TPageControl*>(Sender);
                             if (pages && pages->GetActivePage())
                                 SetStatus("Showing " + pages->GetActivePage()->GetCaption() +
                                           "; Ctrl+Tab turns to the next page.");
                         }));
}

void TPageControlPage::PrepareScreenshot()
{
    // The first window is docked by code, as a drag would do it; the second one stays floating.
    TForm* docked = MakeToolWindow();
    if (auto* pages = Find<TPageControl>("Pages"))
        docked->ManualDock(pages);
    MakeToolWindow();
    Application->ProcessMessages();
}
