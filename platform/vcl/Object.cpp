#include "platform/vcl/System.h"
#include "platform/vcl/TypInfo.h"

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
