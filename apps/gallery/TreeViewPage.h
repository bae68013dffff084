// The gallery page of tree views: the folders under the home folder, read as they are expanded,
// and a tree of 100,000 generated nodes. Both selections and the expanded folders survive a
// restart through the gallery's settings file.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TTreeNode;
class TZQTreeView;

class TTreeViewPage : public TGalleryPage
{
public:
    TTreeViewPage() { Load("TreeViewPage"); }

    // A few folders open, a node deep in the large tree selected.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void FillFolder(TTreeNode* Node);
    String PathOf(TTreeNode* Node) const; // relative to the home folder, "" for the root
    TTreeNode* NodeOfPath(const String& Path, bool Expand);
    void Restore();
    void Save();
    void SetStatus(const String& Text);

    String FHome;
    TZQTreeView* FFolders = nullptr;
    TZQTreeView* FLarge = nullptr;
};
