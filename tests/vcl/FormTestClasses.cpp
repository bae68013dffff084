/*
 * Builds the published-property tables for the test components and implements their parent links,
 * notifications and load records. Each StaticClass supplies names, accessors and defaults, and
 * RegisterTestClasses passes the three component classes to the registry. A widget has two
 * separate relations: its owner, kept by TComponent, and its parent, kept in FParent and
 * FChildren. GetChildren brings the two together by handing out only the children that the given
 * root owns.
 */
#include "FormTestClasses.h"

#include <algorithm>

const TIdentMap TestColorIdents = {{{0, "clBlack"}, {0xFF, "clRed"}, {0xFFFFFF, "clWhite"}}};

ZQ_IMPLEMENT_CLASS(TTestFont, TPersistent, [](TClassBuilder<TTestFont>& B) {
    // The defaults repeat the initial values of the fields in the header (-11, "Sans", 0). Change
    // both together: by VCL custom a value equal to its default is left out of the form file, so a
    // fresh object must already hold it.
    B.Integer("Height", &TTestFont::GetHeight, &TTestFont::SetHeight).Default(-11);
    B.Str("Name", &TTestFont::GetName, &TTestFont::SetName).Default(TPropValue(String("Sans")));
    B.Integer("Color", &TTestFont::GetColor, &TTestFont::SetColor).Default(0).Idents(&TestColorIdents);
})

ZQ_IMPLEMENT_CLASS(TTestColumn, TCollectionItem, [](TClassBuilder<TTestColumn>& B) {
    B.Str("Title", &TTestColumn::GetTitle, &TTestColumn::SetTitle);
    B.Integer("Width", &TTestColumn::GetWidth, &TTestColumn::SetWidth).Default(64);
})

// Written out instead of ZQ_IMPLEMENT_CLASS so two properties can be added by hand:
// TClassBuilder::Float does not compile yet (its Default(0.0) call is ambiguous), and Object()
// asks the property's class for its metadata, which for a property of the class's own type
// (Buddy) re-enters this initialisation.
TClass TTestWidget::StaticClass()
{
    // The lambda runs once, on the first call. The descriptor is never deleted, so pointers to it
    // stay valid for the whole process.
    static const TClassInfo* info = [] {
        auto* ci = new TClassInfo;
        ci->Name = "TTestWidget";
        ci->Parent = TComponent::StaticClass();
        ci->Create = ZQFactoryOf<TTestWidget>();
        TClassBuilder<TTestWidget> B(*ci);
        B.Integer("Count", &TTestWidget::GetCount, &TTestWidget::SetCount).Default(0);
        B.Str("Caption", &TTestWidget::GetCaption, &TTestWidget::SetCaption);
        B.Enum("Kind", &TTestWidget::GetKind, &TTestWidget::SetKind, {"wkNone", "wkSmall", "wkLarge"})
            .Default(0);
        B.Set("Options", &TTestWidget::GetOptions, &TTestWidget::SetOptions, {"woBold", "woItalic", "woWide"})
            .Default(0);
        B.Bool("Enabled", &TTestWidget::GetEnabled, &TTestWidget::SetEnabled).Default(true);
        TPropInfo ratio;
        ratio.Name = "Ratio";
        ratio.Kind = tkFloat;
        // The getter stores a double and the setter takes a double out; std::get throws if the
        // value holds another type.
        ratio.Get = [](TObject* o) -> TPropValue { return static_cast<TTestWidget*>(o)->GetRatio(); };
        ratio.Set = [](TObject* o, const TPropValue& v) {
            static_cast<TTestWidget*>(o)->SetRatio(std::get<double>(v));
        };
        ratio.Default = TPropValue(0.0);
        ci->Props.push_back(std::move(ratio));
        B.Int64("Big", &TTestWidget::GetBig, &TTestWidget::SetBig).Default(0);
        B.Integer("Color", &TTestWidget::GetColor, &TTestWidget::SetColor)
            .Default(0)
            .Idents(&TestColorIdents);
        B.Str("Secret", &TTestWidget::GetSecret, &TTestWidget::SetSecret).NotStored();
        // Font and Columns have no setter because the widget keeps its own objects for them. Lines
        // has one, but SetLines copies the contents and keeps the list object.
        B.Object("Font", &TTestWidget::GetFont);
        B.Object("Lines", &TTestWidget::GetLines, &TTestWidget::SetLines);
        B.Object("Columns", &TTestWidget::GetColumns);
        TPropInfo buddy;
        buddy.Name = "Buddy";
        buddy.Kind = tkClass;
        buddy.Get = [](TObject* o) -> TPropValue {
            return static_cast<TObject*>(static_cast<TTestWidget*>(o)->GetBuddy());
        };
        // dynamic_cast gives nullptr for a null value and for an object of another class, so both
        // clear the buddy.
        buddy.Set = [](TObject* o, const TPropValue& v) {
            static_cast<TTestWidget*>(o)->SetBuddy(dynamic_cast<TTestWidget*>(std::get<TObject*>(v)));
        };
        buddy.PropClass = ci;
        ci->Props.push_back(std::move(buddy));
        B.Event("OnClick", &TTestWidget::OnClick);
        return ci;
    }();
    return info;
}

ZQ_IMPLEMENT_CLASS(TTestForm, TTestWidget, ZQ_NO_PROPERTIES)

ZQ_IMPLEMENT_CLASS(TTestTimer, TComponent, [](TClassBuilder<TTestTimer>& B) {
    B.Integer("Interval", &TTestTimer::GetInterval, &TTestTimer::SetInterval).Default(1000);
})

void TTestColumn::Assign(TPersistent* Source)
{
    // The fields are copied directly so that the item reports one change; SetTitle and SetWidth
    // would each call Changed.
    if (auto* c = dynamic_cast<TTestColumn*>(Source)) {
        FTitle = c->FTitle;
        FWidth = c->FWidth;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(Source);
}

std::vector<String>& TestLoadedLog()
{
    // One log for the whole process, and nothing here empties it. A test that checks the order
    // clears it through the reference first.
    static std::vector<String> log;
    return log;
}

void RegisterTestClasses()
{
    // Fonts and columns are not registered: a widget makes its own font, and its collection makes
    // columns through the factory.
    RegisterClasses({TTestWidget::StaticClass(), TTestForm::StaticClass(), TTestTimer::StaticClass()});
}

TTestWidget::TTestWidget(TComponent* AOwner)
    : TComponent(AOwner), FColumns(std::make_unique<TOwnedCollection>(this, TTestColumn::StaticClass(),
                                                                      CollectionItemFactory<TTestColumn>()))
{
}

TTestWidget::~TTestWidget()
{
    // In a destructor this call reaches TTestWidget's version even for a TTestForm. The children
    // are only unlinked, not deleted. Those this widget owns are freed later by TComponent's
    // destructor, when FChildren is gone, and the null parent keeps them from erasing themselves
    // from it.
    SetParentComponent(nullptr);
    for (TTestWidget* c : FChildren)
        c->FParent = nullptr;
}

void TTestWidget::SetBuddy(TTestWidget* V)
{
    // Setting the same buddy again must not register a second notification. Otherwise the old
    // buddy's registration is withdrawn before the new one is made.
    if (FBuddy == V)
        return;
    if (FBuddy)
        FBuddy->RemoveFreeNotification(this);
    FBuddy = V;
    if (V)
        V->FreeNotification(this);
}

void TTestWidget::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // Without this FBuddy would dangle once the buddy is freed.
    if (Operation == opRemove && AComponent == FBuddy)
        FBuddy = nullptr;
}

void TTestWidget::SetParentComponent(TComponent* Value)
{
    // Recorded on entry, before the links change.
    StateAtParenting = GetComponentState();
    if (FParent)
        std::erase(FParent->FChildren, this);
    // A null or non-widget value leaves the widget without a parent. Setting the same parent again
    // moves the widget to the end: {a, b} becomes {b, a} for a.
    FParent = dynamic_cast<TTestWidget*>(Value);
    if (FParent)
        FParent->FChildren.push_back(this);
}

void TTestWidget::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    for (TTestWidget* c : FChildren)
        if (c->GetOwner() == Root)
            Proc(c);
}

void TTestForm::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    TComponent::GetChildren(Proc, Root); // non-visual components first, as the platform writes them
    TTestWidget::GetChildren(Proc, Root);
}

void TTestWidget::Loaded()
{
    // Must come before the base call, because TComponent::Loaded ends the loading state.
    StateAtLoaded = GetComponentState();
    // Loaded runs once the whole tree is there: the last component read already exists.
    if (TComponent* owner = GetOwner())
        SiblingsReadBeforeLoaded = owner->FindComponent("Last") != nullptr;
    TestLoadedLog().push_back(GetName());
    TComponent::Loaded();
}

void TTestTimer::Loaded()
{
    TestLoadedLog().push_back(GetName());
    TComponent::Loaded();
}

void TTestWidget::DefineProperties(TFiler* Filer)
{
    TComponent::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Blob",
        [this](TStream* S) {
            // The blob takes the size of the whole stream. An empty blob is not written at all, so
            // reading such a file leaves FBlob as it was.
            FBlob.resize(size_t(S->GetSize()));
            S->ReadBuffer(FBlob.data(), int64_t(FBlob.size()));
        },
        [this](TStream* S) { S->WriteBuffer(FBlob.data(), int64_t(FBlob.size())); }, !FBlob.empty());
}
