/*
 * Saves a window's bounds as four integers and brings them back fitted to the present screen.
 * ZQLoadWindowRect asks ZQReadWindowRect, which rebuilds the rectangle and passes it through
 * ZQFitRectInto, so a window saved on a larger screen still comes up in full view.
 */
#include "base/ZQWindowRect.h"

#include <algorithm>
#include <climits>

#include "platform/win/Windows.h"

namespace {
// Reads never answer this for a value that is there: a stored INT_MIN is taken as missing too,
// which costs nothing since no window can stand there.
constexpr int32_t Missing = INT_MIN;
} // namespace

void ZQStoreWindowRect(IZQValueStorage* Storage, const String& Name, const TRect& Bounds)
{
    if (!Storage)
        return;
    Storage->WriteInteger(Name + "Left", Bounds.left);
    Storage->WriteInteger(Name + "Top", Bounds.top);
    Storage->WriteInteger(Name + "Width", Bounds.right - Bounds.left);
    Storage->WriteInteger(Name + "Height", Bounds.bottom - Bounds.top);
}

TRect ZQFitRectInto(const TRect& R, const TRect& Area, int MinWidth, int MinHeight)
{
    // Sizes are taken in 64 bits: a damaged file may hold any pair of 32-bit numbers.
    int64_t areaW = std::max<int64_t>(0, int64_t(Area.right) - Area.left);
    int64_t areaH = std::max<int64_t>(0, int64_t(Area.bottom) - Area.top);
    // The lower limit is cut to the area as well, because std::clamp needs its limits in order. A
    // negative width comes out as the minimum.
    int64_t w = std::clamp<int64_t>(int64_t(R.right) - R.left, std::min<int64_t>(MinWidth, areaW), areaW);
    int64_t h = std::clamp<int64_t>(int64_t(R.bottom) - R.top, std::min<int64_t>(MinHeight, areaH), areaH);
    // The size is settled first, as the room to move depends on it. In an area from 0 to 1920, a
    // window 800 wide stored at 1800 moves to 1120.
    int64_t left = std::clamp<int64_t>(R.left, Area.left, Area.left + areaW - w);
    int64_t top = std::clamp<int64_t>(R.top, Area.top, Area.top + areaH - h);
    return Bounds(int(left), int(top), int(w), int(h));
}

bool ZQReadWindowRect(IZQValueStorage* Storage, const String& Name, TRect& R)
{
    if (!Storage)
        return false;
    int32_t left = Storage->ReadInteger(Name + "Left", Missing);
    int32_t top = Storage->ReadInteger(Name + "Top", Missing);
    int32_t width = Storage->ReadInteger(Name + "Width", Missing);
    int32_t height = Storage->ReadInteger(Name + "Height", Missing);
    if (left == Missing || top == Missing || width == Missing || height == Missing)
        return false;
    // Left plus width can leave the 32-bit range with damaged values, so it is added in 64 bits
    // and held at the limits.
    TRect stored{left, top, int(std::clamp<int64_t>(int64_t(left) + width, INT_MIN, INT_MAX)),
                 int(std::clamp<int64_t>(int64_t(top) + height, INT_MIN, INT_MAX))};
    // Without a Screen object the whole primary screen stands in for the work area.
    TRect area = Screen ? Screen->GetWorkAreaRect()
                        : TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    R = ZQFitRectInto(stored, area, GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN));
    return true;
}

void ZQLoadWindowRect(TCustomForm* Form, IZQValueStorage* Storage, const String& Name,
                      TPosition DefaultPosition)
{
    if (!Form || !Storage)
        return;
    TRect r;
    // A false answer leaves r unset, so it must not reach the form.
    if (!ZQReadWindowRect(Storage, Name, r)) {
        Form->SetPosition(DefaultPosition);
        return;
    }
    Form->SetPosition(poDesigned);
    Form->SetBoundsRect(r);
}
