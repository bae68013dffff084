// The form being designed, as a document: new, open and save of form files, with objects of
// classes this framework lacks kept as placeholders that write their lines back unchanged, event
// handler names kept without handlers, and the clipboard's form-file text.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "apps/designer/FormText.h"
#include "platform/vcl/Forms.h"

class TDesignPlaceholder;

class TFormDocument
{
public:
    TFormDocument();
    ~TFormDocument();
    TFormDocument(const TFormDocument&) = delete;
    TFormDocument& operator=(const TFormDocument&) = delete;

    // An empty form "Form1" of class TForm1.
    void New();
    // Replaces the form with the one Text describes. Damaged text raises EParserError or
    // EReadError with "Line N: ..." and leaves the document as it was. Properties that the
    // framework's class does not take are kept as written and listed in GetWarnings.
    void LoadFromText(const String& Text);
    // The form file: placeholders and the properties kept as written come back unchanged.
    String SaveToText() const;
    void LoadFromFile(const String& FileName); // errors name the file
    void SaveToFile(const String& FileName);   // atomically: the old file or the new, never a torn one

    TForm* GetRoot() const { return FRoot; }
    const std::vector<String>& GetWarnings() const { return FWarnings; }
    // Called after the form was replaced (new, open, undo), before the old one is freed.
    std::function<void(TForm* NewRoot, TForm* OldRoot)> OnRootReplaced;

    // The form-file text of Components (a component whose ancestor is in the list goes with it).
    String CopyText(const std::vector<TComponent*>& Components) const;
    // Makes the objects of Text on the form, Parent's children when they are controls (Parent
    // nullptr: the form); names already taken are replaced by free ones. Damaged text raises
    // and changes nothing. Answers the new top-level components.
    std::vector<TComponent*> PasteText(const String& Text, TWinControl* Parent);

    // The form as it runs (not designed), made from the saved text. The events stay unbound,
    // since the designer has no handlers: Unbound gets one line per event naming a handler.
    std::unique_ptr<TForm> MakeRunningForm(std::vector<String>& Unbound) const;

    // The placeholder's stored object.
    const TFormTextNode* StoredNode(const TDesignPlaceholder* Placeholder) const;

private:
    class TOriginWatch;
    struct TBuildResult;

    TBuildResult Build(std::vector<std::unique_ptr<TFormTextNode>> Nodes, bool AsRoot,
                       bool Designing = true) const;
    void AdoptOrigins(TBuildResult& Result);
    void ReplaceRoot(TForm* NewRoot);
    String EmitNode(const TFormTextNode& Written, TComponent* Component, int Depth) const;
    const TFormTextNode* OriginOf(const TComponent* Component) const; // the node it was read from
    String EmitChildren(const TFormTextNode& Written, TComponent* Component, const TFormTextNode* Origin,
                        int Depth) const;
    void ForgetOrigin(TComponent* Component);

    TForm* FRoot = nullptr;
    // Every node a placeholder or a live component came from; placeholders refer to it by index.
    std::vector<std::unique_ptr<TFormTextNode>> FTrees;
    std::vector<const TFormTextNode*> FStored;
    struct TOrigin
    {
        const TFormTextNode* Node;
        std::vector<int> KeptProps; // indexes of the node's properties kept as written
    };
    std::unordered_map<const TComponent*, TOrigin> FOrigins;
    std::unique_ptr<TOriginWatch> FWatch;
    std::vector<String> FWarnings;
};

// The designer's classes for streaming (the placeholder).
void RegisterDesignerClasses();
