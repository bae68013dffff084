// The stand-in for an object of a class this framework lacks: a labelled box of the object's
// stored size that keeps the object's lines of the form file and holds its children.
#pragma once

#include "platform/designintf/PropertyEditor.h"
#include "platform/vcl/CustomControl.h"

class TDesignPlaceholder : public TCustomControl
{
    ZQ_CLASS(TDesignPlaceholder)
public:
    explicit TDesignPlaceholder(TComponent* AOwner);

    // The class the form file names.
    String GetStoredClass() const { return FStoredClass; }
    void SetStoredClass(const String& Value);
    // The object's place in the document's table of stored nodes.
    int GetNodeIndex() const { return FNodeIndex; }
    void SetNodeIndex(int Value) { FNodeIndex = Value; }

protected:
    void Paint() override;

private:
    String FStoredClass;
    int FNodeIndex = -1;
};

// The placeholder's StoredClass and NodeIndex in the object inspector: shown, never changed
// (they tie the placeholder to the lines of the file).
class TPlaceholderInfoProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override; // EInvalidOperation
};

// Size of a placeholder whose object stores no size (a non-visual component).
constexpr int PlaceholderDefaultSize = 28;
// The band at the top of a placeholder that its label takes.
constexpr int PlaceholderLabelHeight = 16;
