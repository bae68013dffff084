// Scaling controls by a ratio: ScaleBy, and forms read from a form file designed at another
// resolution than the screen's.
#include <cstdlib>

#include "platform/vcl/Control.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/WinControl.h"

namespace {
int GScalingDepth = 0;
bool GScalingFormFile = false;

// V * M / D rounded half away from zero, as the platform's MulDiv.
int Scaled(int V, int M, int D)
{
    long long n = 1LL * V * M;
    long long q = (std::llabs(n) + D / 2) / D;
    return int(n < 0 ? -q : q);
}
} // namespace

TControl::TScaling::TScaling(bool FormFile) : FWasFormFile(GScalingFormFile)
{
    ++GScalingDepth;
    GScalingFormFile = FormFile;
}

TControl::TScaling::~TScaling()
{
    --GScalingDepth;
    GScalingFormFile = FWasFormFile;
}

bool TControl::TScaling::Active()
{
    return GScalingDepth > 0;
}

void TControl::ScaleFontAndConstraints(int M, int D)
{
    if (!FParentFont && (!GScalingFormFile || (FFontFromFile && !FFont->GetHeightInPoints())))
        FFont->SetHeight(Scaled(FFont->GetHeight(), M, D));
    FFontFromFile = false;
    TSizeConstraints* c = FConstraints.get();
    c->SetMinWidth(Scaled(c->GetMinWidth(), M, D));
    c->SetMinHeight(Scaled(c->GetMinHeight(), M, D));
    c->SetMaxWidth(Scaled(c->GetMaxWidth(), M, D));
    c->SetMaxHeight(Scaled(c->GetMaxHeight(), M, D));
}

void TControl::ChangeScale(int M, int D)
{
    if (M == D || D <= 0)
        return;
    ScaleFontAndConstraints(M, D);
    // Each edge from its own value, so that controls laid side by side stay side by side.
    int l = Scaled(FLeft, M, D), t = Scaled(FTop, M, D);
    int r = Scaled(FLeft + FWidth, M, D), b = Scaled(FTop + FHeight, M, D);
    SetBounds(l, t, r - l, b - t);
}

void TWinControl::ChangeScale(int M, int D)
{
    if (M == D || D <= 0)
        return;
    TControl::ChangeScale(M, D);
    ScaleControls(M, D);
}

void TWinControl::ScaleControls(int M, int D)
{
    for (TControl* c : std::vector<TControl*>(FControls))
        c->ChangeScale(M, D);
}

void TWinControl::ScaleBy(int M, int D)
{
    if (M == D || D <= 0)
        return;
    TScaling scaling(false);
    DisableAlign();
    ChangeScale(M, D);
    EnableAlign();
}

void TCustomForm::ChangeScale(int M, int D)
{
    if (M == D || D <= 0)
        return;
    // A form keeps its place on the screen; its client area grows, and the frame follows the
    // system metrics of the screen's resolution.
    // Without a client size from the file, the outer size scales; the frame scales with the
    // metrics, so the client area does too.
    ScaleFontAndConstraints(M, D);
    int w = FWidth, h = FHeight;
    if (FPendingClientWidth >= 0)
        FPendingClientWidth = Scaled(FPendingClientWidth, M, D);
    else
        w = Scaled(FWidth, M, D);
    if (FPendingClientHeight >= 0)
        FPendingClientHeight = Scaled(FPendingClientHeight, M, D);
    else
        h = Scaled(FHeight, M, D);
    SetBounds(FLeft, FTop, w, h);
    ScaleControls(M, D);
}
