// TStrings: the abstract list of strings, each with an optional object. Storage is left to the
// descendants (TStringList, a memo's lines); everything else (text, name=value pairs, files,
// assignment, form-file streaming) is built here on top of Get/Put/Insert/Delete.
#pragma once

#include <initializer_list>

#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/Persistent.h"

class TStream;
class TReader;
class TWriter;

class TStrings : public TPersistent
{
    ZQ_CLASS(TStrings)
public:
    TStrings() = default;
    ~TStrings() override = default;

    virtual int Add(const String& S);
    virtual int AddObject(const String& S, TObject* AObject);
    void Append(const String& S) { Add(S); }
    virtual void AddStrings(TStrings* Strings);
    void AddStrings(std::initializer_list<String> Strings);
    void Assign(TPersistent* Source) override;
    virtual void Clear() = 0;
    virtual void Delete(int Index) = 0;
    virtual void Insert(int Index, const String& S) = 0;
    virtual void InsertObject(int Index, const String& S, TObject* AObject);
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);
    virtual int IndexOf(const String& S) const;
    virtual int IndexOfName(const String& Name) const;
    virtual int IndexOfObject(TObject* AObject) const;
    // Same strings in the same order (letter case counts); objects are not compared.
    bool Equals(const TStrings* Strings) const;

    // Update brackets: nested calls count; SetUpdateState(true) runs at the first BeginUpdate and
    // SetUpdateState(false) at the last EndUpdate, so a list can hold its change events until then.
    void BeginUpdate();
    void EndUpdate();
    int GetUpdateCount() const { return FUpdateCount; }

    // Files and streams hold the text as UTF-8 with LF line ends; reading also accepts CRLF, a
    // UTF-8 byte-order mark and UTF-16 with its mark. A file that cannot be opened raises
    // EFOpenError (EFCreateError when saving) and leaves the list as it was.
    virtual void LoadFromFile(const String& FileName);
    virtual void SaveToFile(const String& FileName) const;
    virtual void LoadFromStream(TStream* Stream);
    virtual void SaveToStream(TStream* Stream) const;

    // Strings[Index] and Objects[Index]. Index errors raise EListError.
    virtual int GetCount() const = 0;
    virtual String Get(int Index) const = 0;
    virtual void Put(int Index, const String& S);
    virtual TObject* GetObject(int Index) const;
    virtual void PutObject(int Index, TObject* AObject);
    String GetStrings(int Index) const { return Get(Index); }
    void SetStrings(int Index, const String& S) { Put(Index, S); }
    TObject* GetObjects(int Index) const { return GetObject(Index); }
    void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }
    String operator[](int Index) const { return Get(Index); }

    // Names[Index], Values[Name], ValueFromIndex[Index] over "name=value" lines. Setting an empty
    // value deletes the line.
    String GetName(int Index) const;
    String GetValue(const String& Name) const;
    void SetValue(const String& Name, const String& Value);
    String GetValueFromIndex(int Index) const;
    void SetValueFromIndex(int Index, const String& Value);
    char GetNameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }

    // Text: every line followed by LF. Setting splits on LF, CRLF and CR; a final line break does
    // not start another line.
    virtual String GetText() const;
    virtual void SetText(const String& Value);
    // CommaText / DelimitedText: items quoted when they hold spaces, delimiters, quotes or
    // control characters; without StrictDelimiter, blanks separate items as well.
    String GetCommaText() const;
    void SetCommaText(const String& Value);
    String GetDelimitedText() const;
    void SetDelimitedText(const String& Value);
    char GetDelimiter() const { return FDelimiter; }
    void SetDelimiter(char Value) { FDelimiter = Value; }
    char GetQuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(char Value) { FQuoteChar = Value; }
    bool GetStrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }

    // Form files: the lines as the defined property "Strings" (`Lines.Strings = ('a' 'b')`).
    void DefineProperties(TFiler* Filer) override;

protected:
    void AssignTo(TPersistent* Dest) override;
    virtual void SetUpdateState(bool Updating) { (void)Updating; }
    // Comparison used by IndexOf, IndexOfName and the sorted list: without letter case here.
    virtual int CompareStrings(const String& S1, const String& S2) const;
    [[noreturn]] void Error(const char* Msg, int Data) const;

private:
    String Delimited(char Delimiter, char Quote, bool Strict) const;
    void SetDelimited(const String& Value, char Delimiter, char Quote, bool Strict);
    void ReadData(TReader* Reader);
    void WriteData(TWriter* Writer) const;

    int FUpdateCount = 0;
    char FDelimiter = ',';
    char FQuoteChar = '"';
    char FNameValueSeparator = '=';
    bool FStrictDelimiter = false;
};

// Compares UTF-8 strings code point by code point, folding letter case for ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic: what "without letter case" means throughout the lists.
int CompareTextUnicode(const String& A, const String& B);
// S with every code point folded as CompareTextUnicode folds them: two texts compare equal
// exactly when their folds are equal, so the fold can key a hash index.
String FoldTextUnicode(const String& S);
