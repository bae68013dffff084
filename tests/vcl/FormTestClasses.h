// Small component classes for the form-file tests: every kind of published property, a sub-object,
// a string list, a collection, a binary defined property, an event, a component reference and a
// parent/child tree like controls have.
#pragma once

#include <vector>

#include "platform/vcl/Classes.h"

enum TTestKind { wkNone, wkSmall, wkLarge };
enum TTestOption { woBold, woItalic, woWide };
using TTestOptions = TSet<TTestOption>;

extern const TIdentMap TestColorIdents; // clBlack = 0, clRed = $FF, clWhite = $FFFFFF

class TTestFont : public TPersistent
{
    ZQ_CLASS(TTestFont)
public:
    int32_t GetHeight() const { return FHeight; }
    void SetHeight(int32_t V) { FHeight = V; }
    String GetName() const { return FName; }
    void SetName(const String& V) { FName = V; }
    int32_t GetColor() const { return FColor; }
    void SetColor(int32_t V) { FColor = V; }

private:
    int32_t FHeight = -11;
    String FName = "Sans";
    int32_t FColor = 0;
};

class TTestColumn : public TCollectionItem
{
    ZQ_CLASS(TTestColumn)
public:
    using TCollectionItem::TCollectionItem;
    void Assign(TPersistent* Source) override;
    String GetTitle() const { return FTitle; }
    void SetTitle(const String& V)
    {
        FTitle = V;
        Changed(false);
    }
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t V)
    {
        FWidth = V;
        Changed(false);
    }

private:
    String FTitle;
    int32_t FWidth = 64;
};

// A control-like component: it sits in a parent and writes its children inside itself.
class TTestWidget : public TComponent
{
    ZQ_CLASS(TTestWidget)
public:
    explicit TTestWidget(TComponent* AOwner);
    ~TTestWidget() override;

    int32_t GetCount() const { return FCount; }
    void SetCount(int32_t V) { FCount = V; }
    String GetCaption() const { return FCaption; }
    void SetCaption(const String& V) { FCaption = V; }
    TTestKind GetKind() const { return FKind; }
    void SetKind(TTestKind V) { FKind = V; }
    TTestOptions GetOptions() const { return FOptions; }
    void SetOptions(TTestOptions V) { FOptions = V; }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool V) { FEnabled = V; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double V) { FRatio = V; }
    int64_t GetBig() const { return FBig; }
    void SetBig(int64_t V) { FBig = V; }
    int32_t GetColor() const { return FColor; }
    void SetColor(int32_t V) { FColor = V; }
    String GetSecret() const { return FSecret; }
    void SetSecret(const String& V) { FSecret = V; }
    TTestFont* GetFont() const { return FFont.get(); }
    TStrings* GetLines() const { return FLines.get(); }
    void SetLines(TStrings* V) { FLines->Assign(V); }
    TCollection* GetColumns() const { return FColumns.get(); }
    TTestWidget* GetBuddy() const { return FBuddy; }
    void SetBuddy(TTestWidget* V);
    std::vector<uint8_t>& Blob() { return FBlob; }

    TNotifyEvent OnClick;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void DefineProperties(TFiler* Filer) override;

    const std::vector<TTestWidget*>& Children() const { return FChildren; }
    // What the widget saw while it was read: states at SetParentComponent and at Loaded.
    TComponentState StateAtParenting;
    TComponentState StateAtLoaded;
    bool SiblingsReadBeforeLoaded = false;

private:
    TTestWidget* FParent = nullptr;
    std::vector<TTestWidget*> FChildren;
    int32_t FCount = 0;
    String FCaption;
    TTestKind FKind = wkNone;
    TTestOptions FOptions;
    bool FEnabled = true;
    double FRatio = 0;
    int64_t FBig = 0;
    int32_t FColor = 0;
    String FSecret;
    std::unique_ptr<TTestFont> FFont = std::make_unique<TTestFont>();
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    std::unique_ptr<TOwnedCollection> FColumns;
    TTestWidget* FBuddy = nullptr;
    std::vector<uint8_t> FBlob;
};

// The root: no parent of its own; hands out its non-visual components and its child widgets.
class TTestForm : public TTestWidget
{
    ZQ_CLASS(TTestForm)
public:
    using TTestWidget::TTestWidget;
    bool HasParent() const override { return false; }
    void SetParentComponent(TComponent*) override {} // a form nested in a file still has no parent
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
};

// A non-visual component, written at the root's level.
class TTestTimer : public TComponent
{
    ZQ_CLASS(TTestTimer)
public:
    using TComponent::TComponent;
    int32_t GetInterval() const { return FInterval; }
    void SetInterval(int32_t V) { FInterval = V; }
    void Loaded() override;

private:
    int32_t FInterval = 1000;
};

// Names of the components in the order their Loaded ran, for the order test.
std::vector<String>& TestLoadedLog();
void RegisterTestClasses();
