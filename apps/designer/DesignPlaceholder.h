// The stand-in for an object of a class this framework lacks: a labelled box of the object's
// stored size that keeps the object's lines of the form file and holds its children.
#pragma once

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

// Size of a placeholder whose object stores no size (a non-visual component).
constexpr int PlaceholderDefaultSize = 28;
// The band at the top of a placeholder that its label takes.
constexpr int PlaceholderLabelHeight = 16;
