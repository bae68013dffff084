// TZQListView: the framework's list view with the package's About text and dropped files. A drop
// only calls OnFilesDropped: the list view has no drop action of its own.
#pragma once

#include "base/ZQControlMixins.h"
#include "platform/vcl/ListView.h"

class TZQListView : public TZQDropTargetMixin<TListView>
{
    ZQ_CLASS(TZQListView)
public:
    explicit TZQListView(TComponent* AOwner) : TZQDropTargetMixin<TListView>(AOwner) {}

    String GetAbout() const;
    void SetAbout(const String&) {}

protected:
    void Dispatch(TMessage& Message) override;
};
