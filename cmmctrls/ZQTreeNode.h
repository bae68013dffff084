// TZQTreeNode: the package's tree node. It answers IInterface without lifetime control (the view
// owns its nodes) and reads and writes its own data: to a stream while the window is re-created,
// and to a value storage.
#pragma once

#include <atomic>

#include "base/ZQValueStorage.h"
#include "platform/vcl/ComCtrls.h"

class TZQCustomTreeView;

class TZQTreeNode : public TTreeNode, public virtual IInterface
{
    ZQ_CLASS(TZQTreeNode)
public:
    explicit TZQTreeNode(TTreeNodes* AOwner);
    // A node still referenced through its interface is reported (not thrown: a destructor must
    // not throw) through the application's exception handling.
    ~TZQTreeNode() override;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override { return ++FRefCount; }
    int32_t _Release() override { return --FRefCount; }
    int32_t GetRefCount() const { return FRefCount; }

    // The node's part of the window-state record: Text, the four image indices, Data (all its
    // bits), Expanded, HasChildren. Nothing for a nil stream.
    virtual void LoadData(TStream* Stream);
    virtual void StoreData(TStream* Stream);
    // Into / from the open key: "ClassName" always, "Caption" when not empty, the image indices
    // when not -1. Loading reads the four indices (class and caption are the view's).
    virtual void LoadData(IZQValueStorage* Storage);
    virtual void StoreData(IZQValueStorage* Storage);

    // The node's view; EInvalidCast when it belongs to another kind of tree view.
    TZQCustomTreeView* ZQTreeView() const;

private:
    std::atomic<int32_t> FRefCount{0};
};
