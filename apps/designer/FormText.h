// A form file as text: the tree of objects with every property kept as the very lines it was
// written on, so that objects the designer cannot make (classes this framework lacks) and
// properties it cannot read go back into the file unchanged.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/System.h"

struct TFormTextProperty
{
    String Name;  // as written, dotted for sub-objects ("Font.Height")
    String Value; // the value's text as written (may span lines)
    String Raw;   // the whole entry: the blank lines before it, indentation, name, value, line end
    int Line = 0; // where the name stands
};

struct TFormTextNode
{
    String Kind; // "object", "inherited" or "inline"
    String Name; // may be empty ("object TFoo")
    String ClassName;
    String HeaderRaw; // the header line with what precedes it, line end included
    String EndRaw;    // the "end" line, line end included
    int Line = 0;
    std::vector<TFormTextProperty> Props;
    std::vector<std::unique_ptr<TFormTextNode>> Children;

    const TFormTextProperty* FindProp(const String& Name) const; // without letter case
    // The integer value of a property written as a plain integer.
    bool IntProp(const String& Name, int& Value) const;
    // The node and everything in it, exactly as read.
    String Text() const;
};

// Parses Text, which holds one or more objects (a form file holds one; the clipboard may hold
// several). Raises EParserError "Line N: ..." on text that is not a form file; nothing is kept then.
std::vector<std::unique_ptr<TFormTextNode>> ParseFormText(const String& Text);
// ParseFormText for exactly one object.
std::unique_ptr<TFormTextNode> ParseFormTextRoot(const String& Text);

// How deep objects may nest, and how long a file may be, before the text counts as damaged.
constexpr int FormTextMaxNesting = 64;
constexpr size_t FormTextMaxSize = 64u << 20;
