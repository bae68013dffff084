// TCustomMemo: a multi-line edit whose Lines are a string list over its window.
#pragma once

#include "platform/vcl/CustomEdit.h"
#include "platform/vcl/MemoStrings.h"

// Declares the multi-line edit and the enums for its alignment and scroll bars. Settings that are
// window styles have setters in the source file, which re-create the window, while the two key
// settings are merely stored.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
extern const std::vector<String> AlignmentNames, ScrollStyleNames;

class TCustomMemo : public TCustomEdit
{
    ZQ_CLASS(TCustomMemo)
public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    TStrings* GetLines() const { return FLines.get(); }
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool GetWantReturns() const { return FWantReturns; }
    // No window work is needed here: WMGetDlgCode reads the field each time the window is asked
    // which keys it wants.
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool GetWantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    // Left empty so that a memo keeps the height it was given instead of being fitted to one line
    // of text.
    void AdjustHeight() override {}
    void Dispatch(TMessage& Message) override;
    void WMGetDlgCode(TMessage& Message);
    void CMEnter(TMessage& Message);

private:
    std::unique_ptr<TMemoStrings> FLines;
    TAlignment FAlignment = taLeftJustify;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = true;
};
