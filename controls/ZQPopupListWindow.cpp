#include "controls/ZQPopupListWindow.h"

#include <algorithm>
#include <cstdlib>

#include "base/ZQRangeUtils.h"
#include "base/ZQTextUtils.h"
#include "controls/ZQCustomComboBox.h"
#include "controls/ZQPopupListSizeGrip.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TScrollBarPanel, TWinControl, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TZQPopupListWindow, TZQWinControl, [](TClassBuilder<TZQPopupListWindow>& B) {
    B.Integer("Color", &TZQPopupListWindow::GetColor, &TZQPopupListWindow::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents);
})

namespace {
constexpr int32_t CStripWidthWithoutComboBox = 13;
constexpr int32_t CPopupPosFlags = 12; // left-aligned, below the control or else above it

// Drawing or measuring outside WM_PAINT borrows a DC of the window; it goes back when the scope
// ends, so that no DC outlives the moment (or the window).
class TBorrowedCanvasDC
{
public:
    explicit TBorrowedCanvasDC(TCanvas* Canvas)
        : FCanvas(dynamic_cast<TControlCanvas*>(Canvas)), FBorrowed(FCanvas && !FCanvas->HandleAllocated())
    {
    }
    ~TBorrowedCanvasDC()
    {
        if (FBorrowed)
            FCanvas->FreeHandle();
    }
    TBorrowedCanvasDC(const TBorrowedCanvasDC&) = delete;
    TBorrowedCanvasDC& operator=(const TBorrowedCanvasDC&) = delete;

private:
    TControlCanvas* FCanvas;
    bool FBorrowed;
};

String FirstChars(const String& S, int32_t Count, bool Rest)
{
    std::u32string u = Utf8ToUtf32(S);
    size_t n = std::min(u.size(), size_t(std::max(0, Count)));
    return Utf32ToUtf8(Rest ? u.substr(n) : u.substr(0, n));
}
} // namespace

TZQPopupListWindow::TZQPopupListWindow(TComponent* AOwner) : TZQWinControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    style << csAcceptsControls;
    style >> csSetCaption;
    SetControlStyle(style);
    SetBevelKind(bkNone);
    SetParentColor(false);
    FDrawCache = std::make_unique<TZQObjectList>(true, true, false);

    FComboBox = dynamic_cast<TZQCustomComboBox*>(AOwner);
    int32_t stripWidth = FComboBox ? FComboBox->GetButtonWidth() : CStripWidthWithoutComboBox;

    FScrollBarPanel = new TScrollBarPanel(this);
    FScrollBarPanel->SetParent(this);
    FScrollBarPanel->SetWidth(stripWidth);
    FScrollBarPanel->SetColor(clBtnFace);
    FScrollBarPanel->SetAlign(alRight);

    FBottomSizeGrip = new TPopupListSizeGrip(this, sdNWSE);
    FTopSizeGrip = new TPopupListSizeGrip(this, sdSWNE);
    for (auto [grip, align] : {std::pair{FBottomSizeGrip, alBottom}, std::pair{FTopSizeGrip, alTop}}) {
        grip->SetParent(FScrollBarPanel);
        grip->SetVisible(false);
        grip->SetHeight(stripWidth);
        grip->SetAlign(align);
        grip->SetPopupWindow(this);
    }

    FScrollBar = new TZQScrollBar(this);
    FScrollBar->SetParent(FScrollBarPanel);
    FScrollBar->SetAlign(alClient);
    FScrollBar->OnPositionChange = [this](int32_t OldPos, int32_t NewPos) {
        OnScrollBarPosChange(OldPos, NewPos);
    };
    FScrollBar->OnCalcPageSize = [this] { return OnCalcPageSize(); };
}

TZQPopupListWindow::~TZQPopupListWindow() = default;

void TZQPopupListWindow::CreateParams(TCreateParams& Params)
{
    TZQWinControl::CreateParams(Params);
    // A popup owned by the combo box's window; its bounds are screen coordinates. (The window
    // system has no right-to-left extended styles the combo box could hand on.)
    Params.Style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
}

// ---- Virtual list ----------------------------------------------------------------------------

void TZQPopupListWindow::FetchItem(const int32_t, TPopupListDrawCacheItem*) {}
bool TZQPopupListWindow::DrawItem(TObject*, const TRect&, const bool)
{
    return false;
}

TPopupListDrawCacheItemClass TZQPopupListWindow::DrawCacheItemCreateClass()
{
    return &ZQNewDrawCacheItem<TPopupListDrawCacheItem>;
}

int32_t TZQPopupListWindow::IndexOf(const String&)
{
    return -1;
}
int32_t TZQPopupListWindow::IndexOfNearest(const String& Text)
{
    return IndexOf(Text);
}

void TZQPopupListWindow::InvalidateDrawCache()
{
    for (int32_t i = 0; i < FDrawCache->GetCount(); ++i)
        static_cast<TPopupListDrawCacheItem*>(FDrawCache->GetItem(i))->Invalidate();
}

TPopupListDrawCacheItem* TZQPopupListWindow::FetchCacheItem(const int32_t CacheIdx)
{
    auto* item = dynamic_cast<TPopupListDrawCacheItem*>(FDrawCache->GetItem(CacheIdx));
    if (item && !item->GetValid()) {
        FetchItem(FItemIdxOffset + CacheIdx, item);
        item->SetValid(true);
    }
    return item;
}

String TZQPopupListWindow::GetCacheItemText(const int32_t CacheIdx)
{
    TPopupListDrawCacheItem* item = FetchCacheItem(CacheIdx);
    return item ? item->GetItemText() : String();
}

String TZQPopupListWindow::ComboBoxText() const
{
    return FComboBox ? FComboBox->GetText() : String();
}

// ---- Geometry --------------------------------------------------------------------------------

int32_t TZQPopupListWindow::ItemHeight()
{
    if (FItemHeightCache != 0)
        return FItemHeightCache;
    TBorrowedCanvasDC dc(GetCanvas());
    if (FComboBox)
        GetCanvas()->SetFont(FComboBox->GetFont());
    FItemHeightCache = std::max(1, GetCanvas()->TextHeight("Hg"));
    return FItemHeightCache;
}

int32_t TZQPopupListWindow::VisibleItemCount()
{
    HWND h = nullptr;
    try {
        h = GetHandle();
    } catch (const Exception&) {
        return 0; // no window can be made yet (the combo box has no parent)
    }
    RECT r;
    if (!h || !GetWindowRect(h, &r))
        return 0;
    return std::max(0, (r.bottom - r.top - 2) / ItemHeight());
}

void TZQPopupListWindow::SetupDrawCacheSize()
{
    int32_t n = VisibleItemCount();
    while (FDrawCache->GetCount() > n)
        FDrawCache->Delete(FDrawCache->GetCount() - 1);
    TPopupListDrawCacheItemClass itemClass = DrawCacheItemCreateClass();
    while (FDrawCache->GetCount() < n)
        FDrawCache->Add(itemClass());
}

// With the page equal to the cache size, the reachable positions are exactly 0 .. count - 1.
void TZQPopupListWindow::SetupScrollBarRange()
{
    FScrollBar->SetMinPosition(0);
    FScrollBar->SetMaxPosition(std::max(0, TotalItemCount() + VisibleItemCount() - 2));
    // A page that changed without the range changing (the list was resized) and a selection that
    // moved while the bar could not follow (an empty range) are taken up here.
    FScrollBar->SetupPageSize();
    FScrollBar->SetPosition(FSelectedIdx);
}

int32_t TZQPopupListWindow::OnCalcPageSize()
{
    return FDrawCache->GetCount();
}

void TZQPopupListWindow::OnScrollBarPosChange(const int32_t, const int32_t NewPos)
{
    SetSelectedItemIdx(NewPos);
}

// ---- Selection and scrolling -----------------------------------------------------------------

void TZQPopupListWindow::SetSelectedItemIdx(int32_t Index)
{
    Index = ZQBoundedInt(Index, 0, TotalItemCount() - 1, true);
    if (Index == FSelectedIdx)
        return;
    FSelectedIdx = Index;
    LimitItemIdxOffset();
    FScrollBar->SetPosition(Index);
    Invalidate();
}

// The smallest scroll that keeps the selected row visible.
void TZQPopupListWindow::LimitItemIdxOffset()
{
    int32_t rows = FDrawCache->GetCount();
    SetItemIdxOffset(ZQBoundedInt(FItemIdxOffset, FSelectedIdx - rows + 1, FSelectedIdx, true));
}

// Rows that stay visible keep their entries (and valid texts): the cache rotates by the distance
// scrolled, and only the entries that come into view are invalidated.
void TZQPopupListWindow::SetItemIdxOffset(int32_t Offset)
{
    int32_t rows = FDrawCache->GetCount();
    Offset = ZQBoundedInt(Offset, 0, TotalItemCount() - rows, true);
    if (Offset == FItemIdxOffset)
        return;
    int32_t d = ZQBoundedInt(FItemIdxOffset - Offset, -rows, rows, true);
    if (d > 0)
        for (int32_t r = rows - d; r < rows; ++r)
            static_cast<TPopupListDrawCacheItem*>(FDrawCache->GetItem(r))->Invalidate();
    else
        for (int32_t r = 0; r < -d; ++r)
            static_cast<TPopupListDrawCacheItem*>(FDrawCache->GetItem(r))->Invalidate();
    if (std::abs(d) < rows)
        FDrawCache->Rotate(d, 0);
    FItemIdxOffset = Offset;
    Invalidate();
}

// Moves of the selection, with C = rows, T = first visible index, S = selected index:
//
//   distance         new index
//   ---------------  ---------------------------------------------
//   mdLineUp         S - 1
//   mdLineDown       S + 1
//   mdTopOfPage      T
//   mdBottomOfPage   T + C - 1
//   mdPageUp         T when S > T, else S - C
//   mdPageDown       T + C - 1 when S < T + C - 1, else S + C
//   mdStart          0
//   mdEnd            the last item
void TZQPopupListWindow::MoveSelectedIdx(const TMoveDistance Distance)
{
    int32_t c = FDrawCache->GetCount(), t = FItemIdxOffset, s = FSelectedIdx;
    int32_t index = s;
    switch (Distance) {
    case mdLineUp: index = s - 1; break;
    case mdLineDown: index = s + 1; break;
    case mdTopOfPage: index = t; break;
    case mdBottomOfPage: index = t + c - 1; break;
    case mdPageUp: index = s > t ? t : s - c; break;
    case mdPageDown: index = s < t + c - 1 ? t + c - 1 : s + c; break;
    case mdStart: index = 0; break;
    case mdEnd: index = TotalItemCount() - 1; break;
    }
    SetSelectedItemIdx(index);
}

void TZQPopupListWindow::SelectNearestEntry()
{
    int32_t i = IndexOfNearest(ComboBoxText());
    if (i != -1)
        SetSelectedItemIdx(i);
}

void TZQPopupListWindow::EditTextChanged()
{
    if (!FListIsVisible)
        return;
    int32_t before = FSelectedIdx;
    SelectNearestEntry();
    // The row did not move, but its highlighted prefix follows the text: only it is drawn again.
    if (FSelectedIdx == before)
        PaintCacheItem(FSelectedIdx - FItemIdxOffset);
}

// ---- Choosing --------------------------------------------------------------------------------

void TZQPopupListWindow::SelectCurrentItem()
{
    SelectCacheItem(FSelectedIdx - FItemIdxOffset);
}

void TZQPopupListWindow::SelectCacheItem(const int32_t CacheIdx)
{
    if (FComboBox && FComboBox->GetAllowValueChange())
        SelectItemText(GetCacheItemText(CacheIdx));
}

void TZQPopupListWindow::SelectItemText(String Text)
{
    if (FComboBox) {
        // The combo box's handlers may free it, and this list with it.
        TFreedWatch watch(this);
        if (FComboBox->OnTranslateListItemText) {
            Text = FComboBox->OnTranslateListItemText(FComboBox, Text);
            if (watch.Freed())
                return;
        }
        FComboBox->SetTextWithoutPopup(Text);
        if (watch.Freed())
            return;
        if (FComboBox->GetAutoSelect())
            FComboBox->SelectAll();
    }
    HideList(false);
}

// ---- Showing and hiding ----------------------------------------------------------------------

void TZQPopupListWindow::ShowList(const String& Text)
{
    if (FListIsVisible)
        return;
    LoadList();
    int32_t total = FComboBox && FComboBox->GetParent() ? TotalItemCount() : 0;
    if (total > 0) {
        GetCanvas()->SetFont(FComboBox->GetFont());
        int32_t rows = std::min(total, FComboBox->GetDropDownCount());
        TRect anchor = ZQControlScreenRect(FComboBox);
        TRect r =
            ZQCalcPopupPos(anchor, TSize{FComboBox->GetWidth(), rows * ItemHeight() + 2}, CPopupPosFlags);
        // The limits of an earlier opening must not bend the new bounds.
        TSizeConstraints* limits = GetConstraints();
        limits->SetMinWidth(0);
        limits->SetMinHeight(0);
        limits->SetMaxWidth(0);
        limits->SetMaxHeight(0);
        SetBoundsRect(r);
        bool below = GetTop() > anchor.top;
        FBottomSizeGrip->SetVisible(below);
        FTopSizeGrip->SetVisible(!below);
        int32_t screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
        limits->SetMinWidth(GetWidth());
        limits->SetMaxWidth(screenW - GetLeft());
        limits->SetMinHeight(std::min(2, total) * ItemHeight() + 2);
        // Below the combo box the list may grow down to the screen's bottom; above it, up to the
        // screen's top while its bottom stays at the combo box.
        int32_t room = below ? screenH - GetTop() : GetTop() + GetHeight();
        limits->SetMaxHeight(std::min(total * ItemHeight() + 2, room));
        // Over every other window, as a popup belongs.
        SetWindowPos(GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ZQShowWinControl(this, SW_SHOWNA);
        FListIsVisible = true;
        SetupScrollBarRange();
        SelectNearestEntry();
    }
    FSavedText = Text;
}

void TZQPopupListWindow::HideList(const bool Restore)
{
    if (!FListIsVisible)
        return;
    ZQShowWinControl(this, SW_HIDE);
    FListIsVisible = false;
    if (Restore && FComboBox && FComboBox->GetAllowOnlyListValues())
        FComboBox->SetTextWithoutPopup(FSavedText);
}

// ---- Painting --------------------------------------------------------------------------------

void TZQPopupListWindow::ChangeDrawColors(const bool Selected, const bool Prefix)
{
    TCanvas* c = GetCanvas();
    c->GetBrush()->SetStyle(bsSolid);
    if (!Selected) {
        c->GetBrush()->SetColor(TControl::GetColor());
        c->GetFont()->SetColor(TControl::GetFont()->GetColor());
    } else if (Prefix) {
        c->GetBrush()->SetColor(clLime);
        c->GetFont()->SetColor(TControl::GetFont()->GetColor());
    } else {
        c->GetBrush()->SetColor(clHighlight);
        c->GetFont()->SetColor(clHighlightText);
    }
}

// Filling an invalid cache entry is part of drawing it: the cache is a memo of FetchItem, not
// state of its own.
void TZQPopupListWindow::PaintRow(const int32_t CacheIdx)
{
    if (CacheIdx < 0 || CacheIdx >= FDrawCache->GetCount())
        return;
    TPopupListDrawCacheItem* item = FetchCacheItem(CacheIdx);
    TRect client = TControl::GetClientRect();
    int32_t h = ItemHeight();
    TRect row = Rect(client.left, client.top + CacheIdx * h, client.right, client.top + (CacheIdx + 1) * h);
    bool selected = CacheIdx == FSelectedIdx - FItemIdxOffset;
    if (DrawItem(item, row, selected))
        return;
    TCanvas* c = GetCanvas();
    const String typed = ComboBoxText();
    const String& text = item->GetItemText();
    TRect band = Rect(0, row.top, 0, row.bottom);
    int32_t prefix = 0;
    int32_t shift = 1;
    if (selected) {
        // The part of the item that the typed text already matches stands out on lime.
        prefix = ZQCommonPrefixLen(typed, text, true);
        if (prefix >= 1) {
            String head = FirstChars(text, prefix, false);
            band.right = c->TextWidth(head) + 2;
            ChangeDrawColors(true, true);
            c->TextRect(band, band.left + 1, band.top, head);
            shift = -1;
        }
    }
    ChangeDrawColors(selected, false);
    band.left = band.right;
    band.right = client.right;
    c->TextRect(band, band.left + shift, band.top, FirstChars(text, prefix, true));
}

void TZQPopupListWindow::PaintCacheItem(const int32_t CacheIdx)
{
    TBorrowedCanvasDC dc(GetCanvas());
    PaintRow(CacheIdx);
}

void TZQPopupListWindow::Paint()
{
    TZQWinControl::Paint();
    for (int32_t r = 0; r < FDrawCache->GetCount(); ++r)
        PaintCacheItem(r);
}

// ---- Mouse and messages ----------------------------------------------------------------------

void TZQPopupListWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    TZQWinControl::MouseMove(Shift, X, Y);
    SetSelectedItemIdx(Y / ItemHeight() + FItemIdxOffset);
}

void TZQPopupListWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TZQWinControl::MouseDown(Button, Shift, X, Y);
    if (X >= 0 && X <= GetClientWidth() - FScrollBarPanel->GetWidth())
        SelectCacheItem(Y / ItemHeight());
}

// Clicks never take the focus from the combo box.
void TZQPopupListWindow::WMMouseActivate(TMessage& Message)
{
    TZQWinControl::Dispatch(Message);
    Message.Result = MA_NOACTIVATE;
}

// Two rows a message, whatever the wheel's delta; the selection keeps its row.
void TZQPopupListWindow::CMMouseWheel(TCMMouseWheel Message)
{
    int32_t before = FItemIdxOffset;
    SetItemIdxOffset(Message.WheelDelta() >= 0 ? before - 2 : before + 2);
    SetSelectedItemIdx(FSelectedIdx + FItemIdxOffset - before);
    Message.Result = 1;
}

void TZQPopupListWindow::WMSize(TWMSize Message)
{
    TZQWinControl::Dispatch(Message);
    SetupDrawCacheSize();
    LimitItemIdxOffset();
    if (FListIsVisible)
        SetupScrollBarRange();
}

void TZQPopupListWindow::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_MOUSEACTIVATE: WMMouseActivate(Message); break;
    case CM_MOUSEWHEEL: CMMouseWheel(TCMMouseWheel{Message}); break;
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    default: TZQWinControl::Dispatch(Message);
    }
}
