#include "cmmctrls/ZQWindowList.h"

#include "base/ZQCtlUtils.h"
#include "base/ZQIntf.h"
#include "base/ZQKeyData.h"
#include "base/ZQValueStorageKeeper.h"
#include "cmmctrls/ZQPageDockForm.h"
#include "platform/vcl/Application.h"

namespace {
constexpr const char* CWindowListKey = "WindowList";
// Where the windows write while the list stores; its contents replace "WindowList" only once
// every window has written.
constexpr const char* CStagingKey = "WindowList (being stored)";

TZQObjectList*& ListObject()
{
    static TZQObjectList* list = nullptr;
    return list;
}

String& CurrentKey()
{
    static String key = CWindowListKey;
    return key;
}

// The windows of the list as they are now: a call out may add or remove windows, and the walk
// goes on over what was there.
std::vector<TObject*> Snapshot()
{
    std::vector<TObject*> out;
    TZQObjectList* list = ZQWindowList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        out.push_back(list->GetItem(i));
    return out;
}

bool StillListed(TObject* Window)
{
    return ZQWindowList()->IndexOf(Window) >= 0;
}

// One window from its key (the current one). Exceptions pass on to the caller, which drops them.
void LoadWindow(IZQValueStorage* Storage)
{
    TClass cls = nullptr;
    // Only page dock forms restore as windows: a stored "TForm" or "TComponent" would make an
    // object that is in no list and that nothing frees.
    if (!ZQFindComponentClass(Storage->ReadString("ClassName", String()), cls) || !cls->Create ||
        !cls->InheritsFrom(TZQPageDockForm::StaticClass()))
        return;
    TObject* made = cls->Create(Application);
    auto* form = dynamic_cast<TZQPageDockForm*>(made);
    if (!form) {
        delete made;
        return;
    }
    TFreedWatch watch(form);
    // Released also when loading failed: a restored window without pages is of no use.
    TScopeGuard releaseEmpty([&] {
        if (!watch.Freed())
            form->FreeIfEmpty();
    });
    TComPtr<IZQLoadStoreData> data;
    if (Supports(static_cast<TObject*>(form), data))
        data->LoadData(Storage);
}
} // namespace

TZQObjectList* ZQWindowList()
{
    if (!ListObject())
        ListObject() = new TZQObjectList(false, true, false, nullptr, false);
    return ListObject();
}

void ZQFreeWindowListObject()
{
    delete ListObject();
    ListObject() = nullptr;
}

String ZQWindowListKey()
{
    return CurrentKey();
}

void ZQStoreWindowList(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    TZQTempCursor cursor(ZQWaitCursor);
    TZQKeyPathKeeper keeper(Storage);
    ZQDeleteAbsoluteKey(Storage, CStagingKey);
    {
        CurrentKey() = CStagingKey;
        TScopeGuard back([] { CurrentKey() = CWindowListKey; });
        try {
            for (TObject* window : Snapshot()) {
                TComPtr<IZQLoadStoreData> data;
                if (window && StillListed(window) && Supports(window, data))
                    data->StoreData(Storage);
            }
        } catch (...) {
            ZQDeleteAbsoluteKey(Storage, CStagingKey);
            throw;
        }
    }
    ZQDeleteAbsoluteKey(Storage, CWindowListKey);
    if (ZQCopyAbsoluteKey(Storage, CStagingKey, CWindowListKey))
        ZQDeleteAbsoluteKey(Storage, CStagingKey);
}

void ZQLoadWindowList(IZQValueStorage* Storage, TMenuItem* MenuItem)
{
    (void)MenuItem;
    if (!Storage)
        return;
    TZQKeyPathKeeper keeper(Storage);
    if (!ZQOpenAbsoluteKey(Storage, CWindowListKey, false))
        return;
    TZQTempCursor cursor(ZQWaitCursor);
    std::vector<String> names;
    ZQReadSubKeyNames(Storage, names);
    for (const String& name : names) {
        if (!ZQOpenAbsoluteKey(Storage, String(CWindowListKey) + "\\" + name, false))
            continue;
        try {
            LoadWindow(Storage);
        } catch (...) {
            // One broken window must not cost the others.
        }
    }
}

namespace {
bool& FreeingAll()
{
    static bool freeing = false;
    return freeing;
}
} // namespace

bool ZQFreeingAllWindows()
{
    return FreeingAll();
}

void ZQFreeAllWindows()
{
    bool outer = FreeingAll();
    FreeingAll() = true;
    TScopeGuard back([outer] { FreeingAll() = outer; });
    TZQObjectList* list = ZQWindowList();
    while (list->GetCount() > 0) {
        TObject* first = list->GetItem(0);
        delete first;
        // A window that did not take itself out would be freed again and again.
        if (list->GetCount() > 0 && list->GetItem(0) == first)
            list->Extract(first);
    }
}

TWinControl* ZQFindFirstWindow(TClass AClass)
{
    TZQObjectList* list = ZQWindowList();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TObject* item = list->GetItem(i);
        if (item && AClass && item->InheritsFrom(AClass))
            return dynamic_cast<TWinControl*>(item);
    }
    return nullptr;
}

TWinControl* ZQIterateWindowList(const TZQWindowListFunc& Func, IInterface* Data)
{
    if (!Func)
        return nullptr;
    for (TObject* item : Snapshot()) {
        // An earlier call may have freed it: only a listed item is looked at.
        if (!StillListed(item))
            continue;
        auto* window = dynamic_cast<TWinControl*>(item);
        if (!window)
            continue;
        if (TWinControl* found = Func(window, Data))
            return found;
    }
    return nullptr;
}

// ---- The window menu item ---------------------------------------------------------------------

TZQWindowMenuItemRef gWindowMenuItem;

class TZQWindowMenuItemRef::TListener : public TComponent
{
public:
    explicit TListener(TZQWindowMenuItemRef* Ref) : TComponent(nullptr), FRef(Ref) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FRef->FItem)
            FRef->FItem = nullptr;
    }

private:
    TZQWindowMenuItemRef* FRef;
};

TZQWindowMenuItemRef::~TZQWindowMenuItemRef()
{
    Reset();
}

TZQWindowMenuItemRef& TZQWindowMenuItemRef::operator=(TMenuItem* Item)
{
    if (Item == FItem)
        return *this;
    if (FItem && FListener)
        FItem->RemoveFreeNotification(FListener);
    FItem = Item;
    if (FItem) {
        if (!FListener)
            FListener = new TListener(this);
        FItem->FreeNotification(FListener);
    }
    return *this;
}

void TZQWindowMenuItemRef::Reset()
{
    *this = nullptr;
    delete FListener;
    FListener = nullptr;
}
