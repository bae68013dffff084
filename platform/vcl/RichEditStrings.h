// TRichEditStrings: the paragraphs of a rich edit as a string list. Loading and saving go through
// the formatted-text reader and writer, or plain text when the rich edit's PlainText is set.
#pragma once

#include "platform/vcl/Strings.h"

class TCustomRichEdit;

class TRichEditStrings : public TStrings
{
public:
    explicit TRichEditStrings(TCustomRichEdit* RichEdit) : FRichEdit(RichEdit) {}

    int GetCount() const override;
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    String GetText() const override;
    void SetText(const String& Value) override;
    TPersistent* GetOwner() const override;

    // Formatted text (or plain text with PlainText): bytes that are not formatted text are read
    // as plain text. Data that is no text, or damaged formatted text, raises EReadError and the
    // text stays as it was; LoadFromFile names the file in the message.
    void LoadFromFile(const String& FileName) override;
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) const override;

protected:
    void SetUpdateState(bool Updating) override;

private:
    std::vector<std::u32string> Paragraphs() const;
    int ParagraphStart(int Index) const; // position; a paragraph mark counts one
    void ReplaceRange(int Start, int End, const String& S);
    TCustomRichEdit* FRichEdit;
};
