#include "platform/vcl/DockForm.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/DockBookkeeping.h"

ZQ_IMPLEMENT_CLASS(TCustomDockForm, TCustomForm, ZQ_NO_PROPERTIES)

namespace {
// Dock forms that wait for a drag to end before they decide to go; a form that goes first leaves.
std::vector<TCustomDockForm*>& Waiting()
{
    static std::vector<TCustomDockForm*> forms;
    return forms;
}
} // namespace

TCustomDockForm::TCustomDockForm(TComponent* AOwner) : TCustomForm(AOwner)
{
    SetBorderStyle(bsToolWindow);
    SetFormStyle(fsStayOnTop);
    SetDockSite(true);
    SetDragKind(dkDock);
}

TCustomDockForm::~TCustomDockForm()
{
    auto& w = Waiting();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

void TCustomDockForm::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    TCustomForm::DoAddDockClient(Client, ARect);
    // A client that comes back (a drag that did not take it away) shows the window again.
    if (!GetVisible())
        Show();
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
    if (GetDockClientCount() != 0 || IsDestroying())
        return;
    // Empty, the window hides; whether it goes is decided once a running drag has finished, since
    // a cancelled drag brings its client back here.
    Hide();
    if (std::find(Waiting().begin(), Waiting().end(), this) == Waiting().end())
        Waiting().push_back(this);
    ZQAfterDrag([this] {
        auto& w = Waiting();
        auto it = std::find(w.begin(), w.end(), this);
        if (it == w.end())
            return; // gone meanwhile
        w.erase(it);
        if (GetDockClientCount() == 0)
            Release();
    });
}
