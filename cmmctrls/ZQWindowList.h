// The window list: a process-wide list of the windows that take part in storing and restoring
// an arrangement (every TZQPageDockForm puts itself there), with the component class registry
// through which stored class names become windows and docked controls again, and the menu item
// under which the windows keep their window-menu entries.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "base/ZQObjectList.h"
#include "base/ZQValueStorage.h"
#include "platform/vcl/Menus.h"

// ---- Component class registry -----------------------------------------------------------------

// Adds each class and then its ancestors up to and including TComponent (for classes that are
// no components: up to the root), each class once, in order of registration.
void ZQRegisterComponentClasses(std::initializer_list<TClass> ComponentClasses);
void ZQRegisterComponentClasses(const std::vector<TClass>& ComponentClasses);
// Searches from the first entry for a class of that name (without letter case): true and
// ComponentClass set on the first match, false and ComponentClass unchanged otherwise.
bool ZQFindComponentClass(const String& ClassName, TClass& ComponentClass);
// The registry in order, for inspection.
const std::vector<TClass>& ZQRegisteredComponentClasses();
void ZQClearComponentClasses();

// ---- The window list --------------------------------------------------------------------------

// The list, made on first call; it does not own its items. Every object put into it must take
// itself out when it is destroyed.
TZQObjectList* ZQWindowList();
// Frees the list object, not the windows in it (unit shut-down).
void ZQFreeWindowListObject();

// Stores every window of the list that has IZQLoadStoreData under the absolute key "WindowList".
// The new arrangement is written completely (under ZQWindowListKey(), see there) before the old
// one is replaced, so a window whose StoreData raises leaves the stored arrangement as it was;
// the error then passes on. An empty list leaves "WindowList" deleted.
void ZQStoreWindowList(IZQValueStorage* Storage);
// The absolute key a window opens for its own key while the list stores: "WindowList" outside
// of ZQStoreWindowList, another key during it, whose contents then become "WindowList".
String ZQWindowListKey();
// Restores the windows stored under "WindowList": each sub-key whose "ClassName" names a
// registered TZQPageDockForm class becomes such a window, made with Application as owner and
// loaded from its key; a window that ends up without pages is released. Errors of one window are
// dropped and the next one follows. MenuItem is not used.
void ZQLoadWindowList(IZQValueStorage* Storage, TMenuItem* MenuItem);
// Frees the windows of the list, the first one first, until the list is empty.
void ZQFreeAllWindows();
// True while ZQFreeAllWindows runs: a window that goes then need not renumber the others.
bool ZQFreeingAllWindows();
// The first window of the list that is an instance of AClass or of a descendant; nullptr when
// there is none.
TWinControl* ZQFindFirstWindow(TClass AClass);
using TZQWindowListFunc = std::function<TWinControl*(TWinControl* const Window, IInterface* Data)>;
// Calls Func for the windowed controls of the list in order, and answers the first non-nil
// answer (nullptr when none answers one, or Func is empty). A window that an earlier call took
// out of the list is passed over.
TWinControl* ZQIterateWindowList(const TZQWindowListFunc& Func, IInterface* Data);

// ---- The window menu --------------------------------------------------------------------------

// A reference to the menu item under which the windows' menu entries appear. The application
// assigns it as a plain pointer; it hears when the item is freed and then holds nullptr, so
// that windows freed later do not touch the freed item.
class TZQWindowMenuItemRef
{
public:
    constexpr TZQWindowMenuItemRef() = default;
    ~TZQWindowMenuItemRef();
    TZQWindowMenuItemRef(const TZQWindowMenuItemRef&) = delete;
    TZQWindowMenuItemRef& operator=(const TZQWindowMenuItemRef&) = delete;

    TZQWindowMenuItemRef& operator=(TMenuItem* Item);
    operator TMenuItem*() const { return FItem; }
    TMenuItem* operator->() const { return FItem; }
    TMenuItem* Get() const { return FItem; }
    // Forgets the item and frees the listener (unit shut-down).
    void Reset();

private:
    class TListener;
    TMenuItem* FItem = nullptr;
    TListener* FListener = nullptr;
};
extern TZQWindowMenuItemRef gWindowMenuItem;
