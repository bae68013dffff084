/*
 * Runs a tree view on the platform's window class, where each window item carries a pointer to its
 * TTreeNode in lParam. Notifications arrive in Dispatch, go to CNNotify and from there to small
 * virtual methods that fire the events; handlers may free a node or the view, so several paths
 * check for that before going on. Properties live in fields that CreateParams and CreateWnd apply
 * to a new window, while setters also update a living one. DestroyWnd saves the nodes in FPending
 * and RestorePending builds them again.
 */
#include "platform/vcl/CustomTreeView.h"

#include "platform/vcl/Messages.h"

const std::vector<String> SortTypeNames{"stNone", "stData", "stText", "stBoth"};

ZQ_IMPLEMENT_CLASS(TCustomTreeView, TWinControl, ZQ_NO_PROPERTIES)

TCustomTreeView::TCustomTreeView(TComponent* AOwner)
    : TWinControl(AOwner), FTreeNodes(std::make_unique<TTreeNodes>(this)),
      FCanvas(std::make_unique<TCanvas>())
{
    TControlStyle style = GetControlStyle();
    style << csCaptureMouse << csDoubleClicks;
    SetControlStyle(style);
    FColor = clWindow;
    SetParentColor(false);
    SetTabStop(true);
    SetBounds(FLeft, FTop, 121, 97);
    // Both links capture this, so they must be taken off the image lists before the view goes. The
    // destructor does that by setting both lists to null.
    FImageChangeLink.OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
    FStateChangeLink.OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
}

TCustomTreeView::~TCustomTreeView()
{
    // Comes first so that IsDestroying holds from here on: DestroyWnd then neither saves the nodes
    // nor holds back OnDeletion.
    Destroying();
    // The nodes go while the window can still announce them, each with its OnDeletion.
    if (HandleAllocated())
        FTreeNodes->Clear();
    SetImages(nullptr);
    SetStateImages(nullptr);
}

// ---- Window ----------------------------------------------------------------------------------

void TCustomTreeView::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, WC_TREEVIEW);
    // These bits must agree with the setters below, which change the same ones on a living window.
    // Some are the reverse of their property: ReadOnly leaves out TVS_EDITLABELS, HideSelection
    // leaves out TVS_SHOWSELALWAYS, and ToolTips leaves out TVS_NOTOOLTIPS.
    DWORD s = TVS_DISABLEDRAGDROP;
    if (FShowLines)
        s |= TVS_HASLINES;
    if (FShowRoot)
        s |= TVS_LINESATROOT;
    if (FShowButtons)
        s |= TVS_HASBUTTONS;
    if (!FReadOnly)
        s |= TVS_EDITLABELS;
    if (!FHideSelection)
        s |= TVS_SHOWSELALWAYS;
    if (FHotTrack)
        s |= TVS_TRACKSELECT;
    if (!FToolTips)
        s |= TVS_NOTOOLTIPS;
    if (FRowSelect)
        s |= TVS_FULLROWSELECT;
    if (FAutoExpand)
        s |= TVS_SINGLEEXPAND;
    Params.Style |= s;
    if (FBorderStyle == bsSingle) {
        if (GetCtl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
}

void TCustomTreeView::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = GetHandleNoCreate();
    // With 19 nothing is sent and the window keeps the indent it starts with. Any other value has
    // to be sent again to each new window.
    if (FIndent != 19)
        SendMessage(h, TVM_SETINDENT, WPARAM(FIndent), 0);
    if (FImages)
        SetImageList(FImages->GetHandle(), TVSIL_NORMAL);
    if (FStateImages)
        SetImageList(FStateImages->GetHandle(), TVSIL_STATE);
    if (FColor != clWindow)
        SendMessage(h, TVM_SETBKCOLOR, 0, LPARAM(ColorToRGB(FColor)));
    // Last, so the nodes come into a window that already has its indent, image lists and colour.
    RestorePending();
}

void TCustomTreeView::RestorePending()
{
    if (!FPending)
        return;
    // Pending data is moved out and the indices are reset before any node is made, so a nested
    // call finds nothing to restore and the nodes cannot be added twice.
    std::unique_ptr<TTreeNodeInfoList> infos = std::move(FPending);
    int top = FPendingTop, selected = FPendingSelected;
    FPendingTop = FPendingSelected = -1;
    FTreeNodes->SetInfos(*infos);
    // The saved positions are absolute indices, since the old node pointers died with the old
    // window. They can be looked up only after SetInfos has built the nodes; -1 stands for no such
    // node.
    if (TTreeNode* n = FTreeNodes->GetItem(top))
        SetTopItem(n);
    if (TTreeNode* n = FTreeNodes->GetItem(selected))
        SetSelected(n);
}

// Gives a copy of the nodes saved between two windows. When nothing is saved it returns false and
// leaves Infos as it was.
bool TCustomTreeView::KeptNodes(TTreeNodeInfoList& Infos) const
{
    if (!FPending)
        return false;
    Infos = *FPending;
    return true;
}

bool TCustomTreeView::CreateWndRestores() const
{
    return !IsDestroying();
}

void TCustomTreeView::DestroyWnd()
{
    // The snapshot must be taken while the window exists: closing it sends TVN_DELETEITEM, which
    // frees the nodes, and GetTopItem and GetSelected return null without a window. An empty tree
    // saves nothing.
    if (CreateWndRestores() && FTreeNodes->GetCount() > 0) {
        FPending = std::make_unique<TTreeNodeInfoList>();
        FTreeNodes->GetInfos(*FPending);
        TTreeNode* top = GetTopItem();
        TTreeNode* sel = GetSelected();
        FPendingTop = top ? top->GetAbsoluteIndex() : -1;
        FPendingSelected = sel ? sel->GetAbsoluteIndex() : -1;
    }
    // Delete reads this flag and keeps OnDeletion quiet while nodes go away only to come back. The
    // guard resets it even if the inherited call throws.
    FRecreating = !IsDestroying();
    TScopeGuard done([this] { FRecreating = false; });
    TWinControl::DestroyWnd();
}

void TCustomTreeView::Loaded()
{
    TWinControl::Loaded();
    // Nodes still waiting when loading ends go in now if there is a window; otherwise they wait
    // for CreateWnd.
    if (FPending && HandleAllocated())
        RestorePending();
}

void TCustomTreeView::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // A list that is being freed must leave its field, or later calls would use a dead pointer.
    if (AComponent == FImages)
        SetImages(nullptr);
    if (AComponent == FStateImages)
        SetStateImages(nullptr);
}

TTreeNode* TCustomTreeView::CreateNode()
{
    TClass nodeClass = TTreeNode::StaticClass();
    // The handler may replace nodeClass through the reference; without a handler a plain TTreeNode
    // is made.
    if (OnCreateNodeClass)
        OnCreateNodeClass(this, nodeClass);
    return ZQCreateTreeNode(nodeClass, FTreeNodes.get());
}

// ---- Properties ------------------------------------------------------------------------------

void TCustomTreeView::SetAutoExpand(bool Value)
{
    if (FAutoExpand == Value)
        return;
    FAutoExpand = Value;
    SetWindowStyleBit(TVS_SINGLEEXPAND, Value);
}

void TCustomTreeView::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // The border is chosen in CreateParams, between an extended and a normal style bit, so a new
    // window is made instead of one bit being switched.
    RecreateWnd();
}

void TCustomTreeView::SetHideSelection(bool Value)
{
    if (FHideSelection == Value)
        return;
    FHideSelection = Value;
    SetWindowStyleBit(TVS_SHOWSELALWAYS, !Value);
}

void TCustomTreeView::SetHotTrack(bool Value)
{
    if (FHotTrack == Value)
        return;
    FHotTrack = Value;
    SetWindowStyleBit(TVS_TRACKSELECT, Value);
}

void TCustomTreeView::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    SetWindowStyleBit(TVS_EDITLABELS, !Value);
}

void TCustomTreeView::SetRowSelect(bool Value)
{
    if (FRowSelect == Value)
        return;
    FRowSelect = Value;
    SetWindowStyleBit(TVS_FULLROWSELECT, Value);
}

void TCustomTreeView::SetShowButtons(bool Value)
{
    if (FShowButtons == Value)
        return;
    FShowButtons = Value;
    SetWindowStyleBit(TVS_HASBUTTONS, Value);
}

void TCustomTreeView::SetShowLines(bool Value)
{
    if (FShowLines == Value)
        return;
    FShowLines = Value;
    SetWindowStyleBit(TVS_HASLINES, Value);
}

void TCustomTreeView::SetShowRoot(bool Value)
{
    if (FShowRoot == Value)
        return;
    FShowRoot = Value;
    SetWindowStyleBit(TVS_LINESATROOT, Value);
}

void TCustomTreeView::SetToolTips(bool Value)
{
    if (FToolTips == Value)
        return;
    FToolTips = Value;
    SetWindowStyleBit(TVS_NOTOOLTIPS, !Value);
}

void TCustomTreeView::SetSortType(TSortType Value)
{
    if (FSortType == Value)
        return;
    FSortType = Value;
    // Sorts once on the change. Going back to stNone keeps the present order, because the earlier
    // one is not stored.
    if (Value != stNone && HandleAllocated())
        AlphaSort(true);
}

int TCustomTreeView::GetIndent()
{
    // A living window is asked for its real indent, which may differ from FIndent; without one the
    // stored value answers.
    return HandleAllocated() ? int(SendMessage(GetHandleNoCreate(), TVM_GETINDENT, 0, 0)) : FIndent;
}

void TCustomTreeView::SetIndent(int Value)
{
    if (Value == GetIndent())
        return;
    FIndent = Value;
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SETINDENT, WPARAM(Value), 0);
}

void TCustomTreeView::SetImageList(HIMAGELIST Value, WPARAM Flags)
{
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SETIMAGELIST, Flags, reinterpret_cast<LPARAM>(Value));
}

void TCustomTreeView::SetImages(TCustomImageList* Value)
{
    if (FImages == Value)
        return;
    // The old list lets go of the link and the free notification before the field changes, because
    // both calls go through the old pointer.
    if (FImages) {
        FImages->UnRegisterChanges(&FImageChangeLink);
        FImages->RemoveFreeNotification(this);
    }
    FImages = Value;
    if (FImages) {
        FImages->RegisterChanges(&FImageChangeLink);
        FImages->FreeNotification(this);
    }
    // Also runs for null, so the window stops using the old list's handle.
    SetImageList(FImages ? FImages->GetHandle() : nullptr, TVSIL_NORMAL);
}

void TCustomTreeView::SetStateImages(TCustomImageList* Value)
{
    if (FStateImages == Value)
        return;
    if (FStateImages) {
        FStateImages->UnRegisterChanges(&FStateChangeLink);
        FStateImages->RemoveFreeNotification(this);
    }
    FStateImages = Value;
    if (FStateImages) {
        FStateImages->RegisterChanges(&FStateChangeLink);
        FStateImages->FreeNotification(this);
    }
    SetImageList(FStateImages ? FStateImages->GetHandle() : nullptr, TVSIL_STATE);
}

void TCustomTreeView::ImageListChange(TObject* Sender)
{
    // Sender says which list changed, and its handle is sent again because the change may have
    // given the list a new one.
    if (Sender == FImages && FImages)
        SetImageList(FImages->GetHandle(), TVSIL_NORMAL);
    if (Sender == FStateImages && FStateImages)
        SetImageList(FStateImages->GetHandle(), TVSIL_STATE);
}

// ---- Nodes -----------------------------------------------------------------------------------

TTreeNode* TCustomTreeView::GetSelected()
{
    if (!HandleAllocated())
        return nullptr;
    return FTreeNodes->GetNode(
        reinterpret_cast<HTREEITEM>(SendMessage(GetHandleNoCreate(), TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

void TCustomTreeView::SetSelected(TTreeNode* Value)
{
    // A node selects itself through its own method. Null has no node to ask, so the window is told
    // directly to drop its selection.
    if (Value)
        Value->SetSelected(true);
    else if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SELECTITEM, TVGN_CARET, 0);
}

TTreeNode* TCustomTreeView::GetTopItem()
{
    if (!HandleAllocated())
        return nullptr;
    return FTreeNodes->GetNode(
        reinterpret_cast<HTREEITEM>(SendMessage(GetHandleNoCreate(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)));
}

void TCustomTreeView::SetTopItem(TTreeNode* Value)
{
    // Null is ignored: a tree has no state without a top item to go back to.
    if (Value && HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE,
                    reinterpret_cast<LPARAM>(Value->GetItemId()));
}

TTreeNode* TCustomTreeView::GetDropTarget()
{
    if (!HandleAllocated())
        return nullptr;
    return FTreeNodes->GetNode(
        reinterpret_cast<HTREEITEM>(SendMessage(GetHandleNoCreate(), TVM_GETNEXTITEM, TVGN_DROPHILITE, 0)));
}

void TCustomTreeView::SetDropTarget(TTreeNode* Value)
{
    if (Value)
        Value->SetDropTarget(true);
    else if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SELECTITEM, TVGN_DROPHILITE, 0);
}

TTreeNode* TCustomTreeView::GetNodeAt(int X, int Y)
{
    if (!HandleAllocated())
        return nullptr;
    TVHITTESTINFO ht;
    ht.pt = POINT{X, Y};
    SendMessage(GetHandleNoCreate(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht));
    // X and Y are client coordinates. The window answers with an item handle, which GetNode turns
    // into the node.
    return FTreeNodes->GetNode(ht.hItem);
}

THitTests TCustomTreeView::GetHitTestInfoAt(int X, int Y)
{
    THitTests result;
    if (!HandleAllocated())
        return result;
    TVHITTESTINFO ht;
    ht.pt = POINT{X, Y};
    SendMessage(GetHandleNoCreate(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht));
    const std::pair<UINT, THitTest> map[] = {
        {TVHT_ABOVE, htAbove},           {TVHT_BELOW, htBelow},         {TVHT_NOWHERE, htNowhere},
        {TVHT_ONITEMBUTTON, htOnButton}, {TVHT_ONITEMICON, htOnIcon},   {TVHT_ONITEMINDENT, htOnIndent},
        {TVHT_ONITEMLABEL, htOnLabel},   {TVHT_ONITEMRIGHT, htOnRight}, {TVHT_ONITEMSTATEICON, htOnStateIcon},
        {TVHT_TOLEFT, htToLeft},         {TVHT_TORIGHT, htToRight}};
    for (auto [flag, hit] : map)
        if (ht.flags & flag)
            result << hit;
    // htOnItem is added to the precise hit. A point on the text gives htOnLabel and htOnItem,
    // while one on the expand button gives htOnButton alone.
    if (ht.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON))
        result << htOnItem;
    return result;
}

bool TCustomTreeView::IsEditing()
{
    return HandleAllocated() && SendMessage(GetHandleNoCreate(), TVM_GETEDITCONTROL, 0, 0) != 0;
}

void TCustomTreeView::FullExpand()
{
    FTreeNodes->BeginUpdate();
    // Walks the root nodes by their sibling links and leaves deeper levels to Expand(true). The
    // update pair brackets the whole walk, so each BeginUpdate needs its EndUpdate.
    for (TTreeNode* n = FTreeNodes->GetFirstNode(); n; n = n->getNextSibling())
        n->Expand(true);
    FTreeNodes->EndUpdate();
}

void TCustomTreeView::FullCollapse()
{
    FTreeNodes->BeginUpdate();
    for (TTreeNode* n = FTreeNodes->GetFirstNode(); n; n = n->getNextSibling())
        n->Collapse(true);
    FTreeNodes->EndUpdate();
}

bool TCustomTreeView::AlphaSort(bool ARecurse)
{
    return CustomSort(nullptr, 0, ARecurse);
}

bool TCustomTreeView::CustomSort(TTVCompare SortProc, LPARAM Data, bool ARecurse)
{
    if (!HandleAllocated())
        return false;
    TVSORTCB sort;
    sort.hParent = TVI_ROOT;
    sort.lParam = Data;
    sort.lpfnCompare = SortProc;
    // The default comparison has no captures, as a plain callback requires, and reaches the view
    // through the first node. OnCompare decides if set, and 0 stands when the handler writes
    // nothing. Otherwise stData orders by the data values, and other sort types, stBoth included,
    // order by text.
    if (!SortProc)
        sort.lpfnCompare = [](LPARAM A, LPARAM B, LPARAM) {
            auto* a = reinterpret_cast<TTreeNode*>(A);
            auto* b = reinterpret_cast<TTreeNode*>(B);
            TCustomTreeView* v = a->GetTreeView();
            if (v->OnCompare) {
                int c = 0;
                v->OnCompare(v, a, b, 0, c);
                return c;
            }
            if (v->GetSortType() == stData)
                return a->GetData() < b->GetData() ? -1 : a->GetData() > b->GetData() ? 1 : 0;
            return CompareText(a->GetText(), b->GetText());
        };
    // Tells the node list that the order is about to change, so that nothing it remembers about
    // positions is used after the sort.
    FTreeNodes->ShapeChanged();
    return SendMessage(GetHandleNoCreate(), TVM_SORTCHILDRENCB, ARecurse, reinterpret_cast<LPARAM>(&sort)) !=
           0;
}

// ---- Events ----------------------------------------------------------------------------------

bool TCustomTreeView::CanChange(TTreeNode* Node)
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, Node, allow);
    return allow;
}

void TCustomTreeView::Change(TTreeNode* Node)
{
    if (OnChange)
        OnChange(this, Node);
}

bool TCustomTreeView::CanExpand(TTreeNode* Node)
{
    bool allow = true;
    if (OnExpanding)
        OnExpanding(this, Node, allow);
    return allow;
}

void TCustomTreeView::Expand(TTreeNode* Node)
{
    if (OnExpanded)
        OnExpanded(this, Node);
}

bool TCustomTreeView::CanCollapse(TTreeNode* Node)
{
    bool allow = true;
    if (OnCollapsing)
        OnCollapsing(this, Node, allow);
    return allow;
}

void TCustomTreeView::Collapse(TTreeNode* Node)
{
    if (OnCollapsed)
        OnCollapsed(this, Node);
}

bool TCustomTreeView::CanEdit(TTreeNode* Node)
{
    // ReadOnly decides first: in a read-only tree OnEditing is not asked at all.
    bool allow = !FReadOnly;
    if (allow && OnEditing)
        OnEditing(this, Node, allow);
    return allow;
}

void TCustomTreeView::Edit(TTreeNode* Node, const String& S)
{
    String text = S;
    // The handler gets a copy it may rewrite: if the user typed "abc" and the handler makes it
    // "ABC", the node is set to "ABC". If the handler freed the view or the node, nothing may be
    // written any more.
    if (OnEdited) {
        TFreedWatch alive(this), nodeAlive(Node);
        OnEdited(this, Node, text);
        if (alive.Freed() || nodeAlive.Freed())
            return;
    }
    Node->SetText(text);
}

void TCustomTreeView::Delete(TTreeNode* Node)
{
    // Nodes that vanish because the window is being re-created are not deleted in the user's
    // sense, so no event is sent for them.
    if (OnDeletion && !FRecreating)
        OnDeletion(this, Node);
}

void TCustomTreeView::GetImageIndex(TTreeNode* Node)
{
    if (OnGetImageIndex)
        OnGetImageIndex(this, Node);
}

void TCustomTreeView::GetSelectedIndex(TTreeNode* Node)
{
    if (OnGetSelectedIndex)
        OnGetSelectedIndex(this, Node);
}

bool TCustomTreeView::IsCustomDrawn(TCustomDrawTarget Target, TCustomDrawStage Stage)
{
    // For the control, item handlers count too: the window reports single items only if the answer
    // to the control's first stage asks for them. With OnCustomDrawItem alone set, a false here
    // would mean that handler never runs.
    if (Target == dtControl)
        return (Stage == cdPrePaint && OnCustomDraw) || OnAdvancedCustomDraw || OnCustomDrawItem ||
               OnAdvancedCustomDrawItem;
    return (Stage == cdPrePaint && OnCustomDrawItem) || OnAdvancedCustomDrawItem;
}

bool TCustomTreeView::CustomDraw(const TRect& ARect, TCustomDrawStage Stage)
{
    // One flag passes through both handlers, so the advanced one sees what the first decided and
    // can overrule it. It is a local and can still be returned after the view was freed.
    bool def = true;
    TFreedWatch alive(this); // the first handler may free the view
    if (Stage == cdPrePaint && OnCustomDraw)
        OnCustomDraw(this, ARect, def);
    if (!alive.Freed() && OnAdvancedCustomDraw)
        OnAdvancedCustomDraw(this, ARect, Stage, def);
    return def;
}

bool TCustomTreeView::CustomDrawItem(TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                                     bool& PaintImages)
{
    bool def = true;
    PaintImages = true;
    TFreedWatch alive(this), nodeAlive(Node);
    if (Stage == cdPrePaint && OnCustomDrawItem)
        OnCustomDrawItem(this, Node, State, def);
    // The second handler is skipped when the first freed the view or the node, since its arguments
    // would point to dead objects.
    if (!alive.Freed() && !nodeAlive.Freed() && OnAdvancedCustomDrawItem)
        OnAdvancedCustomDrawItem(this, Node, State, Stage, PaintImages, def);
    return def;
}

// ---- Messages --------------------------------------------------------------------------------

LRESULT TCustomTreeView::CustomDrawNotify(NMTVCUSTOMDRAW& Draw)
{
    NMCUSTOMDRAW& cd = Draw.nmcd;
    // The stage word combines an item bit with a phase in its low bits: CDDS_ITEMPOSTPAINT is
    // 0x10002, so the item bit is set and the low part, 2, is CDDS_POSTPAINT.
    bool item = (cd.dwDrawStage & CDDS_ITEM) != 0;
    TCustomDrawStage stage = (cd.dwDrawStage & 0xF) == CDDS_POSTPAINT ? cdPostPaint : cdPrePaint;
    if (!IsCustomDrawn(item ? dtItem : dtControl, stage))
        return CDRF_DODEFAULT;
    FCanvas->SetHandle(cd.hdc);
    // The handlers may free the view: nothing of it is touched then, and the window is told to
    // draw nothing more.
    TFreedWatch alive(this);
    // The device context is lent for this notification, so the canvas gives it back on each way
    // out, unless the canvas has gone with the view. The guard is declared after alive and so runs
    // while alive still exists.
    TScopeGuard release([this, &alive] {
        if (!alive.Freed())
            FCanvas->SetHandle(nullptr);
    });
    FCanvas->GetFont()->Assign(GetFont());
    FCanvas->GetBrush()->SetColor(GetColor());
    if (!item) {
        LRESULT r = CDRF_DODEFAULT;
        bool drawDefault = CustomDraw(cd.rc, stage);
        if (alive.Freed())
            return CDRF_SKIPDEFAULT;
        if (!drawDefault)
            r |= CDRF_SKIPDEFAULT;
        // Further notifications are requested in the pre-paint answer. With just OnCustomDrawItem
        // set, CustomDraw leaves the default drawing on and the answer is CDRF_NOTIFYITEMDRAW.
        if (stage == cdPrePaint) {
            if (IsCustomDrawn(dtItem, cdPrePaint) || IsCustomDrawn(dtItem, cdPostPaint))
                r |= CDRF_NOTIFYITEMDRAW;
            if (OnAdvancedCustomDraw)
                r |= CDRF_NOTIFYPOSTPAINT;
        }
        return r;
    }
    TTreeNode* node = reinterpret_cast<TTreeNode*>(cd.lItemlParam);
    if (!node)
        return CDRF_DODEFAULT;
    TCustomDrawState state;
    if (cd.uItemState & CDIS_SELECTED)
        state << cdsSelected;
    if (cd.uItemState & CDIS_FOCUS)
        state << cdsFocused;
    if (cd.uItemState & CDIS_HOT)
        state << cdsHot;
    if (cd.uItemState & CDIS_DISABLED)
        state << cdsDisabled;
    // Handlers start from the colours the window chose for this item, for instance those of a
    // selected one, and not from the colours of the view.
    FCanvas->GetFont()->SetColor(TColor(Draw.clrText));
    FCanvas->GetBrush()->SetColor(TColor(Draw.clrTextBk));
    TFont before;
    // A copy taken before the handlers run, to find out below whether they changed the font.
    before.Assign(FCanvas->GetFont());
    bool paintImages = true;
    if (!CustomDrawItem(node, state, stage, paintImages) || alive.Freed())
        return CDRF_SKIPDEFAULT;
    // Colours go back through the notification structure, converted to RGB because a handler may
    // have set a system colour such as clWindow.
    Draw.clrText = COLORREF(ColorToRGB(FCanvas->GetFont()->GetColor()));
    Draw.clrTextBk = COLORREF(ColorToRGB(FCanvas->GetBrush()->GetColor()));
    LRESULT r = OnAdvancedCustomDrawItem ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
    // Colour is left out of this test because clrText already carries it. The font must be
    // selected into the device context before CDRF_NEWFONT announces it.
    if (FCanvas->GetFont()->GetName() != before.GetName() ||
        FCanvas->GetFont()->GetSize() != before.GetSize() ||
        FCanvas->GetFont()->GetStyle() != before.GetStyle()) {
        SelectObject(cd.hdc, FCanvas->GetFont()->GetHandle());
        r |= CDRF_NEWFONT;
    }
    return r;
}

void TCustomTreeView::CNNotify(TMessage& Message)
{
    auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
    Message.Result = 0;
    auto nodeOf = [](const TVITEM& Item) { return reinterpret_cast<TTreeNode*>(Item.lParam); };
    switch (header->code) {
    case TVN_SELCHANGING: {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        // The window reads 1 as a refusal, the reverse of the allow flag used by the event
        // methods.
        Message.Result = CanChange(nodeOf(nm->itemNew)) ? 0 : 1;
        break;
    }
    case TVN_SELCHANGED: {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        TTreeNode* node = nodeOf(nm->itemNew);
        if (FChangeDelay > 0 && HandleAllocated()) {
            FDelayedChange = node;
            // Setting a timer again under the same id restarts it, so quick moves give one Change
            // for the last node. With a delay of 50, selections at 0, 20 and 40 ms lead to a
            // single event at about 90 ms.
            SetTimer(GetHandleNoCreate(), TreeViewChangeTimerId, UINT(FChangeDelay), nullptr);
        } else {
            Change(node);
        }
        break;
    }
    case TVN_ITEMEXPANDING: {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        TTreeNode* node = nodeOf(nm->itemNew);
        // One notification covers both directions and action tells them apart; the event methods
        // are separate.
        bool allow = nm->action == TVE_EXPAND ? CanExpand(node) : CanCollapse(node);
        Message.Result = allow ? 0 : 1;
        break;
    }
    case TVN_ITEMEXPANDED: {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        TTreeNode* node = nodeOf(nm->itemNew);
        if (nm->action == TVE_EXPAND)
            Expand(node);
        else
            Collapse(node);
        break;
    }
    case TVN_DELETEITEM: {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        // For a deletion the node is in itemOld, unlike the selection and expansion cases, which
        // use itemNew.
        TTreeNode* node = nodeOf(nm->itemOld);
        if (!node)
            break;
        FTreeNodes->ShapeChanged();
        // A delayed change must not keep a pointer to a freed node. The timer still runs and
        // WMTimer then calls Change with null.
        if (node == FDelayedChange)
            FDelayedChange = nullptr;
        // The event comes while the node is still whole. After it the item id is cleared, because
        // the window's item is going away.
        Delete(node);
        node->FItemId = nullptr;
        // A node that is being freed (its destructor asked for this) is only forgotten.
        if (!node->FDeleting) {
            // Set before the delete, so a further notification for this node would not delete it a
            // second time.
            node->FDeleting = true;
            delete node;
        }
        break;
    }
    case TVN_BEGINLABELEDIT: {
        auto* di = reinterpret_cast<NMTVDISPINFO*>(header);
        Message.Result = CanEdit(nodeOf(di->item)) ? 0 : 1;
        break;
    }
    case TVN_ENDLABELEDIT: {
        auto* di = reinterpret_cast<NMTVDISPINFO*>(header);
        // The text pointer is null when the user cancelled, so OnEdited is not called. Result
        // stays 0, so the window does not store the text itself; Edit does it through the node.
        if (di->item.pszText)
            Edit(nodeOf(di->item), di->item.pszText);
        break;
    }
    case TVN_GETDISPINFO: {
        auto* di = reinterpret_cast<NMTVDISPINFO*>(header);
        TTreeNode* node = nodeOf(di->item);
        if (!node)
            break;
        // The handlers may free the node or the whole view; the window then gets no image.
        TFreedWatch nodeAlive(node);
        if (di->item.mask & TVIF_IMAGE) {
            GetImageIndex(node);
            di->item.iImage = nodeAlive.Freed() ? -1 : node->GetImageIndex();
        }
        // Checked again because the first handler may have freed the node; the selected image is
        // then left as the window sent it.
        if ((di->item.mask & TVIF_SELECTEDIMAGE) && !nodeAlive.Freed()) {
            GetSelectedIndex(node);
            di->item.iSelectedImage = nodeAlive.Freed() ? -1 : node->GetSelectedIndex();
        }
        break;
    }
    case NM_CUSTOMDRAW: Message.Result = CustomDrawNotify(*reinterpret_cast<NMTVCUSTOMDRAW*>(header)); break;
    case NM_RCLICK:
        if (FRightClickSelect) {
            POINT p;
            // The cursor position is in screen coordinates, while GetNodeAt expects client ones. A
            // click beside the nodes leaves the selection alone.
            GetCursorPos(&p);
            ::ScreenToClient(GetHandleNoCreate(), &p);
            if (TTreeNode* n = GetNodeAt(p.x, p.y))
                n->SetSelected(true);
        }
        break;
    }
}

void TCustomTreeView::WMTimer(TMessage& Message)
{
    // Other timers of this window are not ours and go on to the default handling.
    if (Message.WParam != TreeViewChangeTimerId) {
        DefaultHandler(Message);
        return;
    }
    // Window timers repeat, so this one is stopped to fire once. The field is emptied before
    // Change, so a handler that selects another node can start a new delay without having it
    // erased here.
    KillTimer(GetHandleNoCreate(), TreeViewChangeTimerId);
    TTreeNode* node = FDelayedChange;
    FDelayedChange = nullptr;
    Change(node);
}

void TCustomTreeView::WMLButtonDown(TWMMouse Message)
{
    // The framework's mouse events first, then the window's own handling (selection, buttons).
    TWinControl::Dispatch(Message);
}

void TCustomTreeView::WMRButtonDown(TWMMouse Message)
{
    TWinControl::Dispatch(Message);
}

void TCustomTreeView::CMColorChanged(TMessage& Message)
{
    // The inherited handling comes first. Unlike in CreateWnd, clWindow is sent as well, because
    // the window may still hold the previous colour.
    TWinControl::Dispatch(Message);
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TVM_SETBKCOLOR, 0, LPARAM(ColorToRGB(FColor)));
}

void TCustomTreeView::CMMouseLeave(TMessage& Message)
{
    TWinControl::Dispatch(Message);
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), WM_MOUSELEAVE, 0, 0);
}

void TCustomTreeView::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_NOTIFY: CNNotify(Message); break;
    case WM_TIMER: WMTimer(Message); break;
    case WM_LBUTTONDOWN: WMLButtonDown(TWMMouse{Message}); break;
    case WM_RBUTTONDOWN: WMRButtonDown(TWMMouse{Message}); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    default: TWinControl::Dispatch(Message);
    }
}
