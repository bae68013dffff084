#include "cmmctrls/ZQPageDockForm.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>

#include "base/ZQErrorAction.h"
#include "base/ZQException.h"
#include "base/ZQKeyData.h"
#include "base/ZQRangeUtils.h"
#include "base/ZQTextUtils.h"
#include "base/ZQValueStorageKeeper.h"
#include "base/ZQWindowMenu.h"
#include "base/ZQWindowRect.h"
#include "cmmctrls/ZQWindowList.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DragObject.h"
#include "platform/vcl/Strings.h"
#include "resources/ZQResStrings.h"

ZQ_IMPLEMENT_CLASS(TZQPageDockForm, TForm, ZQ_NO_PROPERTIES)

namespace {
const char* const CBlanks = " \t\n\r";

// The base name as the storage compares key names: two base names that fold alike would name
// one key.
String FoldedBaseName(const TZQPageDockForm* Form)
{
    String base = Form->WindowBaseName();
    return base.empty() ? base : FoldTextUnicode(ZQStrip(base, CBlanks, false));
}

// While every caption is updated, the numbers of all windows are counted in one walk over the
// list rather than by each window again: with many windows, each activation would otherwise
// cost the square of their number.
const std::unordered_map<const TZQPageDockForm*, int32_t>*& NumbersOfThisPass()
{
    static const std::unordered_map<const TZQPageDockForm*, int32_t>* numbers = nullptr;
    return numbers;
}

// The number N of a sub-key named "Page N"; false for any other name.
bool PageNumber(const String& Name, long long& Number)
{
    const String prefix = "Page ";
    if (Name.size() <= prefix.size() || !SameText(Name.substr(0, prefix.size()), prefix))
        return false;
    const char* digits = Name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    Number = std::strtoll(digits, &end, 10);
    return end && *end == '\0' && end != digits && errno == 0;
}

// The pages' sub-keys in the order of their numbers (the order a storage lists keys in need not
// be that); other names follow in the storage's order.
void SortPageKeys(std::vector<String>& Names)
{
    std::stable_sort(Names.begin(), Names.end(), [](const String& A, const String& B) {
        long long a = 0, b = 0;
        bool pa = PageNumber(A, a), pb = PageNumber(B, b);
        if (pa != pb)
            return pa;
        return pa && a < b;
    });
}
} // namespace

TZQPageDockForm::TZQPageDockForm(TComponent* AOwner)
    : TZQPageDockForm(AOwner, TZQDockPageControl::StaticClass())
{
}

TZQPageDockForm::TZQPageDockForm(TComponent* AOwner, TClass PageControlClass) : TForm(AOwner)
{
    TObject* made = PageControlClass && PageControlClass->Create ? PageControlClass->Create(this) : nullptr;
    FPageControl = dynamic_cast<TZQDockPageControl*>(made);
    if (!FPageControl) {
        delete made;
        FPageControl = new TZQDockPageControl(this);
    }
    FPageControl->SetParent(this);
    FPageControl->SetDockSite(true);
    FPageControl->SetAlign(alClient);
    FPageControl->SetHotTrack(true);
    FPageControl->OnChange = [this](TObject* Sender) { OnPageControlChange(Sender); };
    ZQWindowList()->Add(this);
    FWindowMenuEntryId = ZQAddWindowMenuEntry(
        gWindowMenuItem, WindowName(), [this](TObject* Sender) { OnWindowMenuItemClick(Sender); }, false);
}

TZQPageDockForm::~TZQPageDockForm()
{
    ZQRemoveWindowMenuEntry(gWindowMenuItem, FWindowMenuEntryId);
    ZQWindowList()->Remove(this);
    UpdateOtherCaptions();
}

TClass TZQPageDockForm::PageControlCreateClass() const
{
    return TZQDockPageControl::StaticClass();
}

bool TZQPageDockForm::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQLoadStoreData::IID) {
        *Obj = static_cast<IZQLoadStoreData*>(this);
        return true;
    }
    return TForm::GetInterface(IID, Obj);
}

// ---- Names and captions ------------------------------------------------------------------------

int32_t TZQPageDockForm::WindowNo() const
{
    if (const auto* numbers = NumbersOfThisPass())
        if (auto it = numbers->find(this); it != numbers->end())
            return it->second;
    String base = FoldedBaseName(this);
    TZQObjectList* list = ZQWindowList();
    int32_t no = 0;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TObject* item = list->GetItem(i);
        if (item == this)
            break;
        auto* other = dynamic_cast<TZQPageDockForm*>(item);
        if (other && FoldedBaseName(other) == base)
            ++no;
    }
    return no;
}

String TZQPageDockForm::WindowBaseName() const
{
    return String();
}

String TZQPageDockForm::WindowName() const
{
    return ZQStrip(WindowBaseName() + " Window " + std::to_string(WindowNo()), CBlanks, false);
}

void TZQPageDockForm::UpdateCaption()
{
    TTabSheet* page = FPageControl ? FPageControl->GetActivePage() : nullptr;
    String name = WindowName();
    SetCaption(page ? name + " - [" + page->GetCaption() + "]" : name);
    ZQChangeWindowMenuEntry(gWindowMenuItem, FWindowMenuEntryId, GetVisible(), name);
}

void TZQPageDockForm::UpdateOtherCaptions()
{
    // Windows freed all together do not rename each other on the way.
    if (ZQFreeingAllWindows())
        return;
    TZQObjectList* list = ZQWindowList();
    std::vector<TZQPageDockForm*> forms;
    std::unordered_map<String, int32_t> counts; // by folded base name
    std::unordered_map<const TZQPageDockForm*, int32_t> numbers;
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* form = dynamic_cast<TZQPageDockForm*>(list->GetItem(i))) {
            numbers[form] = counts[FoldedBaseName(form)]++;
            if (!form->IsDestroying())
                forms.push_back(form);
        }
    const auto* outer = NumbersOfThisPass();
    NumbersOfThisPass() = &numbers;
    TScopeGuard restore([outer] { NumbersOfThisPass() = outer; });
    for (TZQPageDockForm* form : forms)
        form->UpdateCaption();
}

void TZQPageDockForm::OnPageControlChange(TObject*)
{
    UpdateCaption();
}

void TZQPageDockForm::OnWindowMenuItemClick(TObject* Sender)
{
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item)
        return;
    if (item->GetChecked())
        Hide();
    else
        Show();
}

// ---- Form events -------------------------------------------------------------------------------

void TZQPageDockForm::Activate()
{
    TFreedWatch watch(this);
    TForm::Activate(); // OnActivate may free the form
    if (watch.Freed())
        return;
    TZQObjectList* list = ZQWindowList();
    int32_t index = list->IndexOf(this);
    if (index > 0) {
        list->Exchange(0, index);
        // Of two windows of one base name only these two swap their numbers; otherwise the
        // windows of both names between them move by one.
        auto* other = dynamic_cast<TZQPageDockForm*>(list->GetItem(index));
        if (other && FoldedBaseName(other) == FoldedBaseName(this)) {
            UpdateCaption();
            other->UpdateCaption();
        } else
            UpdateOtherCaptions();
    }
}

void TZQPageDockForm::DoClose(TCloseAction& Action)
{
    Action = caFree;
    TFreedWatch watch(this);
    CloseAllPages();
    // Hidden at once rather than by the destructor: OnHide then runs on a form that is not being
    // destroyed yet, and a handler may free it.
    if (!watch.Freed())
        Hide();
}

void TZQPageDockForm::CloseAllPages()
{
    TFreedWatch watch(this);
    while (!watch.Freed() && FPageControl->GetPageCount() > 0) {
        TTabSheet* first = FPageControl->GetPages(0);
        if (first->GetControlCount() == 0)
            break;
        TControl* client = first->GetControl(0);
        delete client;
        // A client whose going leaves its sheet behind would be met again: the sheet goes too.
        if (!watch.Freed() && FPageControl->GetPageCount() > 0 && FPageControl->GetPages(0) == first &&
            first->GetControlCount() == 0)
            delete first;
    }
}

void TZQPageDockForm::FreeIfEmpty()
{
    if (FPageControl->GetPageCount() == 0)
        Release();
}

void TZQPageDockForm::CMVisibleChanged(TMessage& Message)
{
    TFreedWatch watch(this);
    TForm::Dispatch(Message); // showing and hiding raise OnShow and OnHide
    if (watch.Freed())
        return;
    // The caption and the entry's name as well: a descendant's base name is only known once it
    // is made, and a form shows with its name.
    (void)Message;
    UpdateCaption();
}

void TZQPageDockForm::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    TFreedWatch watch(this);
    Show();
    if (watch.Freed())
        return;
    TDragDockObject dock(Client);
    TPoint origin = ClientToScreen(TPoint{ARect.left, ARect.top});
    dock.SetDockRect(Bounds(origin.x, origin.y, ARect.right - ARect.left, ARect.bottom - ARect.top));
    FPageControl->DockDrop(&dock, ARect.left, ARect.top);
}

void TZQPageDockForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
    default: TForm::Dispatch(Message);
    }
}

// ---- Storing and loading -----------------------------------------------------------------------

void TZQPageDockForm::OpenStoreKey(IZQValueStorage* Storage)
{
    auto dir = ZQCheckQueryInterface<IZQValueStorageDirectory>(Storage, "TZQPageDockForm.OpenStoreKey");
    String path = "\\" + ZQWindowListKey() + "\\" + WindowName();
    if (!dir->OpenKey(path, true))
        throw EZQException("TZQPageDockForm.OpenStoreKey: the key " + path + " cannot be made", this,
                           "TZQPageDockForm.OpenStoreKey");
}

void TZQPageDockForm::StoreData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    OpenStoreKey(Storage);
    Storage->WriteString("ClassName", ClassName());
    if (TTabSheet* page = FPageControl->GetActivePage())
        Storage->WriteInteger("Selected Page Index", page->GetPageIndex());
    ZQStoreWindowRect(Storage, String(), GetBoundsRect());
    Storage->WriteBoolean("Visible", GetVisible());
    for (int p = 0; p < FPageControl->GetPageCount(); ++p) {
        TTabSheet* page = FPageControl->GetPages(p);
        for (int c = 0; c < page->GetControlCount(); ++c)
            ZQStoreToKey(Storage, "Page " + std::to_string(p), ZQObjAsIntf(page->GetControl(c)));
    }
}

void TZQPageDockForm::LoadControl(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    String name = Storage->ReadString("ClassName", String());
    TClass cls = nullptr;
    if (!ZQFindComponentClass(name, cls))
        return;
    // A page is a control that can be made; a page dock form is a window of its own.
    if (!cls->Create || !cls->InheritsFrom(TControl::StaticClass()) ||
        cls->InheritsFrom(TZQPageDockForm::StaticClass()))
        throw EZQException("The class " + name + " of a stored page makes no control to dock", this,
                           "TZQPageDockForm.LoadControl");
    TObject* made = cls->Create(Application);
    auto* control = dynamic_cast<TControl*>(made);
    if (!control) {
        delete made;
        throw EZQException("The class " + name + " of a stored page made no control", this,
                           "TZQPageDockForm.LoadControl");
    }
    TFreedWatch watch(control);
    try {
        TComPtr<IZQLoadStoreData> data;
        if (Supports(static_cast<TObject*>(control), data))
            data->LoadData(Storage);
        if (!watch.Freed())
            control->ManualDock(this, nullptr, alNone);
        if (watch.Freed() || control->GetHostDockSite() != FPageControl)
            throw EZQException("The stored page of class " + name + " could not be docked", this,
                               "TZQPageDockForm.LoadControl");
    } catch (...) {
        if (!watch.Freed())
            delete control;
        throw;
    }
}

void TZQPageDockForm::LoadData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    auto dir = ZQCheckQueryInterface<IZQValueStorageDirectory>(Storage, "TZQPageDockForm.LoadData");
    ZQLoadWindowRect(this, Storage, String(), poDefaultPosOnly);
    std::vector<String> names;
    dir->GetSubKeyNames(names);
    SortPageKeys(names);
    TFreedWatch watch(this);
    for (const String& name : names) {
        try {
            ZQLoadFromKey(Storage, name, [this](IZQValueStorage* S) { LoadControl(S); });
        } catch (const Exception& E) {
            if (watch.Freed() || !ZQAskExceptionContinue(E, eaAsk, RStrContinueLoadingPages))
                throw;
        }
        if (watch.Freed())
            return;
    }
    if (FPageControl->GetPageCount() == 0)
        return;
    SetVisible(Storage->ReadBoolean("Visible", true));
    if (watch.Freed())
        return;
    int32_t index = Storage->ReadInteger("Selected Page Index", 0);
    FPageControl->SetActivePageIndex(ZQBoundedInt(index, 0, FPageControl->GetPageCount() - 1, true));
    UpdateCaption();
}
