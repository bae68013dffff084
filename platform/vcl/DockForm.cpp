#include "platform/vcl/DockForm.h"

ZQ_IMPLEMENT_CLASS(TCustomDockForm, TCustomForm, ZQ_NO_PROPERTIES)

TCustomDockForm::TCustomDockForm(TComponent* AOwner) : TCustomForm(AOwner)
{
    SetBorderStyle(bsToolWindow);
    SetFormStyle(fsStayOnTop);
    SetDockSite(true);
    SetDragKind(dkDock);
}

void TCustomDockForm::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    TCustomForm::DoAddDockClient(Client, ARect);
    // The window takes the size of what floats in it.
    SetClientWidth(Client->GetWidth());
    SetClientHeight(Client->GetHeight());
    Client->SetLeft(0);
    Client->SetTop(0);
    SetCaption(Client->GetName());
}

void TCustomDockForm::DoRemoveDockClient(TControl* Client)
{
    TCustomForm::DoRemoveDockClient(Client);
    // A client leaves from inside a drag or a drop: free the window after that has finished.
    if (GetDockClientCount() == 0 && !IsDestroying())
        Release();
}
