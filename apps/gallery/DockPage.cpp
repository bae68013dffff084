/*
 * Shows control bars that can be dragged between dock sites, and brings its own tool button class
 * for them. The constructor registers that class and then loads the page. The handlers are
 * registered by name and report button presses and the result of a drag in one status label. For a
 * screenshot the page opens the popup of a bar through its chevron button.
 */
#include "apps/gallery/DockPage.h"

#include "apps/gallery/GalleryPageRegistry.h"

#include "base/ZQButtons.h"
#include "controls/ZQControls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streaming.h"

namespace {
// A flat tool button with a caption: framed only under the mouse, as on a tool bar.
class TGalleryToolButton : public TZQCustomGraphicBtn
{
    ZQ_CLASS(TGalleryToolButton)
public:
    explicit TGalleryToolButton(TComponent* AOwner) : TZQCustomGraphicBtn(AOwner) { SetHooverFramed(true); }
};
} // namespace

ZQ_IMPLEMENT_CLASS(TGalleryToolButton, TZQCustomGraphicBtn, [](TClassBuilder<TGalleryToolButton>& B) {
    B.Str("Hint", &TGalleryToolButton::GetHint, &TGalleryToolButton::SetHint);
})

static const TGalleryPageRegistration Registration{60, "Control bars and docking",
                                                   MakeGalleryPage<TDockPage>};

TDockPage::TDockPage()
{
    // Must come before Load, so that the class is known by name when the layout asks for it.
    RegisterClasses({TGalleryToolButton::StaticClass()});
    Load("DockPage");
}

void TDockPage::RegisterHandlers(TForm* Form)
{
    auto status = [this](const String& Text) {
        if (auto* label = Find<TLabel>("StatusLabel"))
            label->SetCaption(Text);
    };
    Form->RegisterMethod("ToolClick", TNotifyEvent([status](TObject* Sender) {
                             if (auto* b = dynamic_cast<TControl*>(Sender))
                                 status("Pressed " + b->GetCaption());
                         }));
    Form->RegisterMethod("BarEndDock", TEndDragEvent([status](TObject* Sender, TObject* Target, int, int) {
                             auto* bar = dynamic_cast<TControl*>(Sender);
                             auto* site = dynamic_cast<TComponent*>(Target);
                             if (!bar)
                                 return;
                             // Floating is tested first, whatever Target is. Otherwise a Target
                             // that is a component is named as the dock site, and a null one means
                             // the bar stayed.
                             if (bar->GetFloating())
                                 status(bar->GetName() + " floats; drag it back onto a dock site");
                             else
                                 status(bar->GetName() +
                                        (site ? " docked in " + site->GetName() : " stayed where it was"));
                         }));
}

void TDockPage::PrepareScreenshot()
{
    auto* bar = Find<TZQControlBar>("EditBar");
    if (!bar || !bar->GetChevronBtn() || !bar->GetChevronBtn()->GetVisible())
        return;
    bar->GetChevronBtn()->Click();
    // The gallery saves the screen right after this method returns, so the popup's messages have
    // to be handled here.
    Application->ProcessMessages();
}
