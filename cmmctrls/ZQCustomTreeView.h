// TZQCustomTreeView: the framework's tree view whose nodes are of registered TZQTreeNode classes,
// which keeps its whole tree (classes, data, expanded states, top item and selection) in a record
// of its own while its window is re-created, and which stores its tree in a value storage: one
// sub-key per node, nested like the tree and named by the node's absolute index.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQMemoryStream.h"
#include "cmmctrls/ZQCmmCtrlsUnit.h"
#include "cmmctrls/ZQTreeNode.h"

using TZQTreeViewBase =
    TZQPropertyIntfMixin<TZQFramedMixin<TZQColorMixin<TZQDropTargetMixin<TCustomTreeView>>>>;

class TZQCustomTreeView : public TZQTreeViewBase, public IZQLoadStoreData
{
    ZQ_CLASS(TZQCustomTreeView)
public:
    explicit TZQCustomTreeView(TComponent* AOwner);
    ~TZQCustomTreeView() override;

    virtual String GetAbout() const = 0;
    void SetAbout(const String&) {}
    TZQControlFrameProperties* GetFrame() const { return FFrame; }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame->Assign(Value); }
    TClass GetNodeClass() const { return FNodeClass; }
    // A class that is no TZQTreeNode (or descendant) raises EInvalidCast.
    void SetNodeClass(TClass Value);

    TTreeNode* GetLastNode();
    TTreeNode* FindSiblingNode(TTreeNode* Node, TClass NodeClass, const String& Text);
    TTreeNode* FindParentNode(TTreeNode* Node, TClass NodeClass, const String& Text);
    TTreeNode* FindSubNode(TTreeNode* Node, TClass NodeClass, const String& Text, bool Recursive);
    void VisitSubNodes(TTreeNode* Node, const TZQTreeNodeOperationproc& Proc, const TObject* Parameter,
                       bool Recursive);

    // The tree under the storage's open key. Storing replaces the node keys and the selection
    // stored there before (other values and keys stay) and checks the storage's depth limit
    // before it changes anything; loading adds to the nodes already there.
    void LoadData(IZQValueStorage* Storage) override;
    void StoreData(IZQValueStorage* Storage) override;

    // Whether a window-state record waits for the next window.
    bool HasWindowState() const { return FWindowState != nullptr; }

protected:
    virtual void DroppedFilesAction(const TStrings* Files);
    void DroppedFilesDefault(const TStrings* Files) override { DroppedFilesAction(Files); }
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    TTreeNode* CreateNode() override;
    void KeyPress(Char& Key) override;
    bool KeptNodes(TTreeNodeInfoList& Infos) const override;
    void Change(TTreeNode* Node) override;
    bool GetInterface(const TGUID& IID, void** Obj) override;
    void Dispatch(TMessage& Message) override;
    void WMLButtonDown(TWMMouse Message);
    void WMRButtonDown(TWMMouse Message);

    TClass FNodeClass;

private:
    void WriteWindowState(TStream* Stream);
    void ReadWindowState(TStream* Stream);
    // The class stored for a node, or EZQException naming Routine.
    TClass NodeClassNamed(const String& Name, const char* Routine);

    TZQControlFrameProperties* FFrame = nullptr;
    TZQMemoryStream* FWindowState = nullptr;
};
