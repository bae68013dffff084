#include "cmmctrls/ZQDockPageControl.h"

#include "base/ZQDisplayName.h"
#include "cmmctrls/ZQPageDockForm.h"
#include "platform/vcl/DragObject.h"

ZQ_IMPLEMENT_CLASS(TZQDockPageControl, TPageControl, ZQ_NO_PROPERTIES)

TZQDockPageControl::TZQDockPageControl(TComponent* AOwner) : TPageControl(AOwner) {}

void TZQDockPageControl::CMDockClient(TCMDockClient Message)
{
    TFreedWatch watch(this);
    TPageControl::CMDockClient(Message);
    if (watch.Freed())
        return;
    TDragDockObject* source = Message.DockSource();
    TControl* client = source ? source->GetControl() : nullptr;
    // The client's own page, which the framework activates only for a visible client: a form
    // made hidden (as a restored one is) is shown, and its page comes to the front, so that the
    // page shows what was docked and the display name goes onto that page, not another.
    auto* page = client ? dynamic_cast<TTabSheet*>(client->GetParent()) : nullptr;
    if (page && page->GetPageControl() == this && client->GetHostDockSite() == this) {
        if (!client->GetVisible()) {
            client->SetVisible(true);
            if (watch.Freed())
                return;
        }
        SetActivePage(page);
    }
    TComPtr<IZQGetDisplayName> display;
    if (GetActivePage() && client && Supports(static_cast<TObject*>(client), display))
        GetActivePage()->SetCaption(display->GetDisplayName());
    UpdateFormCaption();
}

void TZQDockPageControl::DoRemoveDockClient(TControl* Client)
{
    TFreedWatch watch(this);
    TPageControl::DoRemoveDockClient(Client); // may raise OnChange, which may free us
    if (watch.Freed() || IsDestroying())
        return;
    // Only a page dock form lives for its pages; an ordinary form that holds a dock page
    // control (an application's main window) stays when its last page leaves.
    auto* form = dynamic_cast<TZQPageDockForm*>(GetParent());
    if (GetPageCount() == 0 && form && !form->IsDestroying())
        form->Release();
    UpdateFormCaption();
}

void TZQDockPageControl::UpdateFormCaption()
{
    if (auto* form = dynamic_cast<TZQPageDockForm*>(GetParent()))
        form->UpdateCaption();
}

void TZQDockPageControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DOCKCLIENT: CMDockClient(TCMDockClient{Message}); break;
    default: TPageControl::Dispatch(Message);
    }
}
