// Every published property that declares a default must hold that default in a fresh instance:
// the writer leaves default values out of a form file, so a fresh value that differs from the
// declared one is lost on the way through a file (written as nothing, read back as the fresh value).
#include <gtest/gtest.h>

#include <algorithm>

#include "PackageFixture.h"

namespace {

String Describe(const TPropValue& V)
{
    if (auto* i = std::get_if<int64_t>(&V))
        return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&V))
        return *b ? "True" : "False";
    if (auto* d = std::get_if<double>(&V))
        return std::to_string(*d);
    if (auto* s = std::get_if<String>(&V))
        return "'" + *s + "'";
    return "(no value)";
}

// Walks Instance's published properties that a writer stores, and those of the objects it holds
// in place (a font, its constraints); a component it refers to is another object and is not
// walked. Skip names properties that the walk leaves out.
void CollectFaults(TObject* Instance, const String& Path, const std::vector<String>& Skip,
                   std::vector<String>& Faults)
{
    for (const TPropInfo* p : Instance->ClassType()->AllProps()) {
        if (p->Kind == tkMethod || !p->Get || !p->IsStored(Instance) ||
            std::find(Skip.begin(), Skip.end(), Path + p->Name) != Skip.end())
            continue;
        if (p->Kind == tkClass) {
            TPropValue v = p->Get(Instance);
            auto* held = std::get_if<TObject*>(&v);
            if (held && *held && !dynamic_cast<TComponent*>(*held))
                CollectFaults(*held, Path + p->Name + ".", Skip, Faults);
            continue;
        }
        if (p->Default && !p->IsDefault(Instance))
            Faults.push_back(Path + p->Name + " declares " + Describe(*p->Default) +
                             " but a fresh one holds " + Describe(p->Get(Instance)));
    }
}

// A package class, printed by its name.
struct TPackageClass
{
    TClass Class;
};

void PrintTo(const TPackageClass& P, std::ostream* Out)
{
    *Out << P.Class->Name;
}

std::vector<TPackageClass> PackageClasses()
{
    std::vector<TPackageClass> classes;
    for (TClass c : ZQPackageClasses())
        classes.push_back({c});
    return classes;
}

class PublishedDefaults : public TZQPackageFixture, public ::testing::WithParamInterface<TPackageClass>
{
};

TEST_P(PublishedDefaults, AFreshInstanceHoldsEveryDeclaredDefault)
{
    TClass cls = GetParam().Class;
    ASSERT_TRUE(cls->Create) << cls->Name << " cannot be created";
    TForm* form = NewForm();
    TObject* instance = cls->Create(form);
    std::vector<String> faults;
    CollectFaults(instance, "", {}, faults);
    for (const String& f : faults)
        ADD_FAILURE() << "fresh " << cls->Name << "." << f;

    // Then as a form file puts it: parented and with its window made. Its tab order is now its
    // place among its siblings, which is always written; -1 is the value of a control without
    // a parent.
    auto* control = dynamic_cast<TControl*>(instance);
    if (!control) {
        delete form;
        return;
    }
    control->SetParent(form);
    Pump();
    faults.clear();
    CollectFaults(instance, "", {"TabOrder"}, faults);
    for (const String& f : faults)
        ADD_FAILURE() << "parented " << cls->Name << "." << f;
    delete form;
}

INSTANTIATE_TEST_SUITE_P(PackageClasses, PublishedDefaults, ::testing::ValuesIn(PackageClasses()),
                         [](const ::testing::TestParamInfo<TPackageClass>& Info) {
                             return Info.param.Class->Name;
                         });

} // namespace
