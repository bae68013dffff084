/*
 * Implements the root class: class information, interface queries and the watches that tell
 * whether an object has been freed. Each object heads a doubly linked list of its watches; its
 * destructor detaches them all, and a watch that ends first unlinks itself.
 */
#include "platform/vcl/System.h"
#include "platform/vcl/TypInfo.h"

TObject::~TObject()
{
    for (TFreedWatch* w = FWatches; w;) {
        TFreedWatch* next = w->FNext;
        w->FObject = nullptr;
        w->FPrev = w->FNext = nullptr;
        w = next;
    }
}

// Out of line: a watch is a local whose address the object keeps only while the watch lives.
TFreedWatch::TFreedWatch(const TObject* Object) : FObject(Object), FNext(Object ? Object->FWatches : nullptr)
{
    if (!Object)
        return;
    if (FNext)
        FNext->FPrev = this;
    Object->FWatches = this;
}

TFreedWatch::~TFreedWatch()
{
    // Null when nothing was watched or the object died first; either way there is no list left to
    // leave.
    if (!FObject)
        return;
    if (FPrev)
        FPrev->FNext = FNext;
    else
        FObject->FWatches = FNext;
    if (FNext)
        FNext->FPrev = FPrev;
}

TClass TObject::StaticClass()
{
    static const TClassInfo info = [] {
        TClassInfo ci;
        ci.Name = "TObject";
        return ci;
    }();
    return &info;
}

String TObject::ClassName() const
{
    return ClassType()->Name;
}

bool TObject::InheritsFrom(TClass Class) const
{
    return ClassType()->InheritsFrom(Class);
}

bool Supports(TObject* Obj, const TGUID& IID, void** Intf)
{
    *Intf = nullptr;
    auto* unk = dynamic_cast<IInterface*>(Obj);
    return unk && unk->QueryInterface(IID, Intf) == S_OK && *Intf;
}
