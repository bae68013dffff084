// The observer of top-level windows, through which a presenter mirrors them on the desktop.
#include "platform/win/Screen.h"
#include "platform/win/WindowObject.h"

namespace {
IZQTopLevelObserver*& Observer()
{
    static IZQTopLevelObserver* observer = nullptr;
    return observer;
}
} // namespace

void ZQSetTopLevelObserver(IZQTopLevelObserver* Value)
{
    Observer() = Value;
}

void ZQNotifyTopLevel(TWindow* W, TZQTopLevelChange Change)
{
    if (Observer() && W && !W->IsChild())
        Observer()->TopLevelChanged(W->Handle, Change);
}

cairo_surface_t* ZQWindowImage(HWND TopLevel)
{
    TWindow* w = ZQWindowOf(TopLevel);
    if (!w || w->IsChild())
        return nullptr;
    ZQEnsureBacking(w);
    return w->Backing;
}
