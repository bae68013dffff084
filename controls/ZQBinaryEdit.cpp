// TZQBinaryEdit: construction, properties, the model operations with their events, metrics,
// the scroll bar, focus and dropped files. Keys, mouse and scrolling messages are in
// ZQBinaryEditInput.cpp, painting in ZQBinaryEditPaint.cpp.
#include "controls/ZQBinaryEdit.h"

#include "base/ZQDrawing.h"
#include "base/ZQStreamAdapter.h"
#include "controls/ZQScrollArrowStates.h"
#include "platform/vcl/ControlPublish.h"
#include "platform/win/Windows.h"

// A default given here has to match what a new editor holds, because form streaming leaves out a
// property that equals its default.
ZQ_IMPLEMENT_CLASS(TZQBinaryEdit, TZQFramedWinControl, [](TClassBuilder<TZQBinaryEdit>& B) {
    using T = TZQBinaryEdit;
    B.Int64("CursorPosition", &T::GetCursorPosition, &T::SetCursorPosition);
    B.Integer("FrameSpace", &T::GetFrameSpace, &T::SetFrameSpace).Default(2);
    B.Integer("MiddleSpace", &T::GetMiddleSpace, &T::SetMiddleSpace).Default(10);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly);
    B.Enum("NumberFormat", &T::GetNumberFormat, &T::SetNumberFormat, {"nfHex", "nfDec"});
    B.Integer("HighLightColor", &T::GetHighLightColor, &T::SetHighLightColor)
        .Default(int64_t(clRed))
        .Idents(&ColorIdents);
    B.Bool("AcceptDroppedFiles", &T::GetAcceptDroppedFiles, &T::SetAcceptDroppedFiles).Default(false);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
    B.Event("OnCursorPosChanged", &T::OnCursorPosChanged);
    B.Event("OnStreamContentsChanged", &T::OnStreamContentsChanged);
    B.Event("OnAfterUndo", &T::OnAfterUndo);
    // What the control republishes of the framework's.
    B.Integer("Color", &T::GetColor, &T::SetColor)
        .Default(int64_t(clWindow))
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    B.Object("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Enum("DragKind", &T::GetDragKind, &T::SetDragKind, DragKindNames).Default(int(dkDrag));
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
    PublishTabbing(B, true);
    B.Event("OnClick", &T::OnClick);
    B.Event("OnDblClick", &T::OnDblClick);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnStartDock", &T::OnStartDock);
    B.Event("OnEndDock", &T::OnEndDock);
    B.Event("OnResize", &T::OnResize);
    B.Event("OnMouseWheel", &T::OnMouseWheel);
    B.Event("OnMouseWheelDown", &T::OnMouseWheelDown);
    B.Event("OnMouseWheelUp", &T::OnMouseWheelUp);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnStartDrag", &T::OnStartDrag);
    PublishKeyEvents(B);
})

TZQBinaryEdit::TZQBinaryEdit(TComponent* AOwner) : TZQBinaryEditBase(AOwner)
{
    // Replaces the whole style set. csOpaque promises that painting covers the entire client area.
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetParentColor(false);
    SetBounds(GetLeft(), GetTop(), 70, 50);
    SetTabStop(true);
}

TZQBinaryEdit::~TZQBinaryEdit() = default;

String TZQBinaryEdit::GetAbout() const
{
    return ZQAboutText();
}

void TZQBinaryEdit::Loaded()
{
    TZQBinaryEditBase::Loaded();
    // Measured after the inherited call, when the streamed properties are in place. This also
    // recomputes the line counts and the scroll bar.
    CalcFontDependent();
}

void TZQBinaryEdit::CreateParams(TCreateParams& Params)
{
    TZQBinaryEditBase::CreateParams(Params);
    // A vertical bar is enough, since the number of bytes per line follows the client width.
    Params.Style |= WS_VSCROLL;
}

void TZQBinaryEdit::CreateWnd()
{
    TZQBinaryEditBase::CreateWnd();
    // A new window has a fresh scroll bar: give it the lines computed so far.
    SetupVScrollBar();
}

TZQBinEditMetrics TZQBinaryEdit::Metrics() const
{
    // Put together on each call: the radix width comes from the model and changes with the number
    // format, so a kept copy would go stale.
    return TZQBinEditMetrics{FCharWidth, FLineHeight, FFrameSpace, FMiddleSpace, FModel.GetRadixWidth()};
}

// ---- Stream ----------------------------------------------------------------------------------

void TZQBinaryEdit::SetStream(IStream* Value)
{
    if (!FModel.SetStream(Value))
        return;
    FTopLine = 0;
    // Requested before CalcSizeDependent, which throws when the stream cannot tell its size; the
    // repaint is then already on its way.
    Invalidate();
    CalcSizeDependent();
    CursorPosChanged();
}

void TZQBinaryEdit::SetStreamSize(int64_t Value)
{
    if (!FModel.SetStreamSize(Value))
        return;
    CalcSizeDependent();
    Invalidate();
}

void TZQBinaryEdit::OpenFile(const String& FileName, const bool OpenReadOnly)
{
    // Both modes let others read the file but not write to it while it is open.
    uint16_t mode = OpenReadOnly ? (fmOpenRead | fmShareDenyWrite) : (fmOpenReadWrite | fmShareDenyWrite);
    // A file that cannot be opened throws here, before SetStream, so the current stream stays in
    // place.
    auto* file = new TFileStream(FileName, mode);
    // The adapter owns the file stream and frees itself with its last reference, so the file is
    // open exactly as long as somebody holds the stream.
    TComPtr<IStream> stream(new TZQStreamAdapter(file, true, true));
    SetStream(stream.Get());
}

// ---- Cursor and format -----------------------------------------------------------------------

void TZQBinaryEdit::SetCursorPosition(const int64_t Value)
{
    if (Value == FModel.GetCursorPosition())
        return;
    FModel.SetCursorPosition(Value);
    // The order matters: AdjustVisiblePage derives FTopLine from the model's new cursor, and
    // SetVScrollBarPos then shows that FTopLine. The line count is unchanged, so the bar needs
    // only a new position.
    AdjustVisiblePage();
    SetVScrollBarPos();
    Invalidate();
    // Also when the clamp gave back the old position: the request differed.
    CursorPosChanged();
}

// The handler may free the editor, so SetStream and SetCursorPosition call this as their last
// step.
void TZQBinaryEdit::CursorPosChanged()
{
    if (OnCursorPosChanged)
        OnCursorPosChanged(this, FModel.GetCursorPosition());
}

void TZQBinaryEdit::SetNumberFormat(TNumberFormat Value)
{
    if (Value == FModel.GetNumberFormat())
        return;
    EraseClientArea();
    FModel.SetNumberFormat(Value);
    CalcSizeDependent();
    AdjustVisiblePage();
    SetVScrollBarPos();
    Invalidate();
}

void TZQBinaryEdit::SetFrameSpace(int32_t Value)
{
    if (Value == FFrameSpace)
        return;
    // Part of the metrics, so the bytes per line may change and the line counts are computed
    // again.
    FFrameSpace = Value;
    CalcSizeDependent();
    Invalidate();
}

void TZQBinaryEdit::SetMiddleSpace(int32_t Value)
{
    if (Value == FMiddleSpace)
        return;
    FMiddleSpace = Value;
    CalcSizeDependent();
    Invalidate();
}

void TZQBinaryEdit::SetHighLightColor(TColor Value)
{
    if (Value == FHighLightColor)
        return;
    // Affects painting only; no metrics need recomputing.
    FHighLightColor = Value;
    Invalidate();
}

// ---- Undo ------------------------------------------------------------------------------------

bool TZQBinaryEdit::DoLastUndo(int64_t& Position)
{
    TZQBinEditByteChange change;
    if (!FModel.UndoLastStep(Position, change))
        return false;
    if (OnAfterUndo) {
        TFreedWatch watch(this);
        OnAfterUndo(this, change.Position, change.Value, change.OriginalValue);
        if (watch.Freed())
            return true;
    }
    FModel.ResetEditDigit();
    return true;
}

bool TZQBinaryEdit::Undo()
{
    // Both OnAfterUndo and OnCursorPosChanged can free the editor, so the watch is asked after
    // each call that may raise one of them.
    TFreedWatch watch(this);
    int64_t position = 0;
    bool done = DoLastUndo(position);
    if (watch.Freed())
        return done;
    if (done) {
        SetCursorPosition(position);
        if (watch.Freed())
            return done;
    }
    // Needed although SetCursorPosition repaints: it returns early when the cursor is already at
    // that position, and the restored byte would stay undrawn.
    Invalidate();
    return done;
}

bool TZQBinaryEdit::UndoAll()
{
    TFreedWatch watch(this);
    // -1 means that nothing was undone, since 0 is a valid position.
    int64_t position = -1;
    bool any = false;
    // Each pass raises OnAfterUndo, but the cursor moves only once, after the loop. If the passes
    // answer the positions 30, 12 and 5, the cursor goes to 5.
    while (DoLastUndo(position)) {
        any = true;
        if (watch.Freed())
            return any;
    }
    if (position >= 0) {
        SetCursorPosition(position);
        if (watch.Freed())
            return any;
    }
    Invalidate();
    return any;
}

// ---- Metrics and the scroll bar --------------------------------------------------------------

void TZQBinaryEdit::CalcFontDependent()
{
    TCanvas* c = GetCanvas();
    // The canvas gets the control's font first, as both branches measure with it.
    c->SetFont(TControl::GetFont());
    TSize underscore{}, fg{};
    if (HandleAllocated() || GetParent()) {
        underscore = c->TextExtent("_");
        fg = c->TextExtent("Fg");
        // Gives the device context back instead of holding it until the next painting.
        static_cast<TControlCanvas*>(c)->FreeHandle();
    } else {
        // No window can exist yet: measure the same font on the screen.
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, c->GetFont()->GetHandle());
        GetTextExtentPoint32(dc, "_", 1, &underscore);
        GetTextExtentPoint32(dc, "Fg", 2, &fg);
        // The old font goes back in before the release, so the shared screen context does not keep
        // ours selected.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
    }
    // The underscore's width stands for every character, which fits a fixed-pitch font. The lower
    // bound keeps the width positive even if measuring failed and left the size at zero.
    FCharWidth = Max(int32_t(underscore.cx), 1);
    // One pixel of spacing is added: a text height of 16 gives lines of 17.
    FLineHeight = int32_t(fg.cy) + 1;
    // Room for 20 characters: at a character width of 8 the control stays at least 160 pixels
    // wide.
    GetConstraints()->SetMinWidth(20 * FCharWidth);
    CalcSizeDependent();
}

// To be called after a change of client size, metrics or stream size. The steps build on each
// other: the bytes per line give the line count, and the line count and visible lines together
// limit the top line and set up the scroll bar.
void TZQBinaryEdit::CalcSizeDependent()
{
    TRect client = GetClientRect();
    TZQBinEditMetrics m = Metrics();
    FBytesPerLine = ZQBinEditBytesPerLine(client.Width(), m);
    FVisibleLines = ZQBinEditVisibleLines(client.Height(), m);
    // Without room for a byte the line count keeps its last value, and so it does when the stream
    // cannot tell its size: the top line and the scroll bar still follow the new page before the
    // error goes on.
    try {
        if (FBytesPerLine > 0)
            FLineCount = GetStream() ? ZQBinEditLineCount(GetStreamSize(), FBytesPerLine) : 0;
    } catch (...) {
        FitTopLineToPage();
        throw;
    }
    FitTopLineToPage();
}

void TZQBinaryEdit::FitTopLineToPage()
{
    // With 100 lines and 30 visible the top line lies in 0 to 70; if it was 85 before the page
    // changed, it becomes 70.
    FTopLine = ZQBinEditBound(FTopLine, 0, FLineCount - FVisibleLines);
    SetupVScrollBar();
}

void TZQBinaryEdit::AdjustVisiblePage()
{
    // Changes FTopLine only; moving the scroll bar and repainting are left to the caller.
    FTopLine = ZQBinEditAdjustTopLine(FTopLine, FModel.GetCursorPosition(), FBytesPerLine, FVisibleLines);
}

void TZQBinaryEdit::SetupVScrollBar()
{
    // Does not force a window into being just for its scroll bar; CreateWnd calls SetupVScrollBar
    // again once there is one.
    HWND h = GetHandleNoCreate();
    if (!h)
        return;
    // SCROLLINFO holds 32-bit values, while a 64-bit stream size can give more lines than that, so
    // range, page and position all come from one map.
    TZQBinEditScrollMap map = ZQBinEditScrollMapOf(FLineCount, FVisibleLines);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // SIF_DISABLENOSCROLL keeps an unneeded bar visible but disabled. Hiding it would widen the
    // client area and so change the bytes per line.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = map.Max;
    si.nPage = map.Page;
    si.nPos = ZQBinEditScrollPos(map, FTopLine);
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    UpdateScrollArrows();
}

void TZQBinaryEdit::SetVScrollBarPos()
{
    HWND h = GetHandleNoCreate();
    if (!h)
        return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS | SIF_DISABLENOSCROLL;
    // Range and page stay as SetupVScrollBar last set them, so the position has to be mapped from
    // the same line counts.
    si.nPos = ZQBinEditScrollPos(ZQBinEditScrollMapOf(FLineCount, FVisibleLines), FTopLine);
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    UpdateScrollArrows();
}

void TZQBinaryEdit::UpdateScrollArrows()
{
    // When everything fits, SIF_DISABLENOSCROLL has left the bar shown but disabled.
    if (FVisibleLines >= FLineCount)
        return;
    bool atStart = FTopLine == 0, atEnd = FTopLine == FLineCount - FVisibleLines;
    EnableScrollBar(GetHandleNoCreate(), SB_VERT, CScrollArrowStates[sbVertical][atStart][atEnd]);
}

// ---- Drawing outside painting, focus, font, size ---------------------------------------------

void TZQBinaryEdit::EraseClientArea()
{
    if (!HandleAllocated())
        return;
    // Clears at once, without waiting for the next paint message.
    GetCanvas()->FillRect(GetClientRect());
    static_cast<TControlCanvas*>(GetCanvas())->FreeHandle();
}

void TZQBinaryEdit::WMSize(TWMSize Message)
{
    TFreedWatch watch(this); // OnResize may free the editor
    TZQBinaryEditBase::Dispatch(Message);
    if (watch.Freed())
        return;
    // Runs after the inherited handling. The counts come first, because AdjustVisiblePage needs
    // the new bytes per line and visible lines to keep the cursor in view.
    CalcSizeDependent();
    AdjustVisiblePage();
    SetVScrollBarPos();
}

void TZQBinaryEdit::WMSetFocus(TWMSetFocus Message)
{
    TZQBinaryEditBase::Dispatch(Message);
    // Shows the focus frame immediately; the repaint requested below follows later.
    ZQDrawFocusRect(GetCanvas(), GetClientRect(), true, TControl::GetColor());
    static_cast<TControlCanvas*>(GetCanvas())->FreeHandle();
    Invalidate();
}

void TZQBinaryEdit::WMKillFocus(TWMKillFocus Message)
{
    TZQBinaryEditBase::Dispatch(Message);
    // The counterpart of WMSetFocus: the same rectangle, drawn for the unfocused state.
    ZQDrawFocusRect(GetCanvas(), GetClientRect(), false, TControl::GetColor());
    static_cast<TControlCanvas*>(GetCanvas())->FreeHandle();
    Invalidate();
}

void TZQBinaryEdit::CMFontChanged(TMessage& Message)
{
    // Clears the text drawn in the old font before the change is handled; measuring waits until
    // the inherited handler has run.
    EraseClientArea();
    TZQBinaryEditBase::Dispatch(Message);
    CalcFontDependent();
}

void TZQBinaryEdit::DroppedFilesAction(const TStrings* Files)
{
    // Only the first of several dropped files is opened, for reading and writing. An empty or null
    // list changes nothing.
    if (Files && Files->GetCount() > 0)
        OpenFile(Files->Get(0), false);
}

void TZQBinaryEdit::Dispatch(TMessage& Message)
{
    // A message with a case here reaches the base class only if its handler passes it on, as the
    // size, focus and font handlers do.
    switch (Message.Msg) {
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    case WM_VSCROLL: WMVScroll(TWMScroll{Message}); break;
    case WM_SETFOCUS: WMSetFocus(TWMSetFocus{Message}); break;
    case WM_KILLFOCUS: WMKillFocus(TWMKillFocus{Message}); break;
    case WM_DROPFILES: WMDropFiles(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_MOUSEWHEEL: CMMouseWheel(TCMMouseWheel{Message}); break;
    case CM_WANTSPECIALKEY: CMWantSpecialKey(TCMWantSpecialKey{Message}); break;
    default: TZQBinaryEditBase::Dispatch(Message);
    }
}
