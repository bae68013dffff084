// TMemoStrings: the lines of a memo, read from and written to its window.
#pragma once

#include "platform/vcl/Strings.h"

class TCustomMemo;

class TMemoStrings : public TStrings
{
public:
    explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}

    int GetCount() const override;
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    String GetText() const override;
    void SetText(const String& Value) override;
    TPersistent* GetOwner() const override;

protected:
    void SetUpdateState(bool Updating) override;

private:
    HWND Handle() const;
    // Character position where line Index starts (the text's length past the last line).
    int LineStart(int Index) const;
    TCustomMemo* FMemo;
};
