// The page of tree views. The folder tree reads a folder's sub-folders when it is first
// expanded; the large tree is made at once. The gallery keeps under "TreeViewPage" in its
// settings file: "FolderSelected" (a path below the home folder), "ExpandedCount" and
// "Expanded<i>" (the open folders, parents first), and "LargeSelected" (an absolute index).
#include "apps/gallery/TreeViewPage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/gallery/GalleryPageRegistry.h"
#include "apps/gallery/GallerySettings.h"
#include "base/ZQValueStorageKeeper.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "platform/vcl/StdCtrls.h"

static const TGalleryPageRegistration Registration{60, "Tree views", MakeGalleryPage<TTreeViewPage>};

namespace {
constexpr int LargeCount = 100000;
// Limits the sub-folders listed under one node, not those in the whole tree.
constexpr size_t MaxFoldersShown = 5000;
const char* const SettingsKey = "\\Gallery\\TreeViewPage";

// 10 children per node, five levels deep, until Count nodes exist.
void FillLarge(TTreeNodes* Items, int Count)
{
    int made = 0;
    // A stack of parents still to be filled, with their depth; a null parent stands for the top
    // level. For 100000 nodes one start is enough, as five full levels hold 10 + 100 + 1000 +
    // 10000 + 100000 = 111110.
    std::vector<std::pair<TTreeNode*, int>> open{{nullptr, 0}};
    while (made < Count) {
        // Breadth by depth: each parent gets its ten children, and they theirs, depth first.
        TTreeNode* parent = open.back().first;
        int depth = open.back().second;
        open.pop_back();
        std::vector<TTreeNode*> kids;
        for (int i = 0; i < 10 && made < Count; ++i)
            kids.push_back(Items->AddChild(parent, "Node " + std::to_string(made++)));
        // Pushed in reverse so that the first child is taken off first: Node 0 to 9 are at the
        // top, 10 to 19 under Node 0, and 20 to 29 under Node 10.
        if (depth < 4)
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                open.push_back({*it, depth + 1});
        if (open.empty())
            open.push_back({nullptr, 0});
    }
}
} // namespace

void TTreeViewPage::SetStatus(const String& Text)
{
    if (auto* status = Find<TLabel>("StatusLabel"))
        status->SetCaption(Text);
}

// Joins the node texts from below the root down to Node with "/". The root is left out because it
// has no parent, so its own path is empty; a folder Live inside Music gives "Music/Live".
// NodeOfPath is the way back.
String TTreeViewPage::PathOf(TTreeNode* Node) const
{
    String path;
    for (TTreeNode* n = Node; n && n->GetParent(); n = n->GetParent())
        path = path.empty() ? n->GetText() : n->GetText() + "/" + path;
    return path;
}

// Reads one level of folders below Node, and only if it has no children yet, so expanding it again
// does not add them twice. A folder that cannot be read simply gets none.
void TTreeViewPage::FillFolder(TTreeNode* Node)
{
    if (Node->getFirstChild())
        return;
    std::vector<String> names;
    std::error_code ec;
    std::filesystem::path dir = FHome + "/" + PathOf(Node);
    for (std::filesystem::directory_iterator
             it(dir, std::filesystem::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end && names.size() < MaxFoldersShown; it.increment(ec)) {
        String name = it->path().filename().string();
        // Names that start with a dot are left out.
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code typeError;
        // is_directory follows links, so links need their own test. Leaving them out keeps a link
        // to a parent folder from making the tree endless.
        if (it->is_directory(typeError) && !it->is_symlink(typeError))
            names.push_back(name);
    }
    // Sorting comes after the limit: in a larger folder the names kept are the first 5000 the
    // system returned, not the first 5000 of the alphabet.
    std::sort(names.begin(), names.end(),
              [](const String& A, const String& B) { return CompareTextUnicode(A, B) < 0; });
    TTreeNodes* items = FFolders->GetItems();
    items->BeginUpdate();
    for (const String& name : names) {
        TTreeNode* child = items->AddChild(Node, name);
        child->SetImageIndex(-1);
        child->SetSelectedIndex(-1);
        child->SetHasChildren(true); // found out when it is expanded
    }
    items->EndUpdate();
}

// Walks Path from the root one name at a time, filling each level before it looks for the next
// name. "Music/Live" takes two rounds; an empty path returns the root, and a name that is not
// found ends the walk with null.
TTreeNode* TTreeViewPage::NodeOfPath(const String& Path, bool Expand)
{
    TTreeNode* node = FFolders->GetItems()->GetFirstNode();
    size_t start = 0;
    while (node && start < Path.size()) {
        size_t end = Path.find('/', start);
        String name = Path.substr(start, end == String::npos ? String::npos : end - start);
        start = end == String::npos ? Path.size() : end + 1;
        // Expand fills the node through the FolderExpanding handler and leaves it open; FillFolder
        // alone loads the children without opening it. Only the parents of the last node are
        // opened here.
        if (Expand)
            node->Expand(false);
        else
            FillFolder(node);
        node = FFolders->FindSubNode(node, TTreeNode::StaticClass(), name, false);
    }
    return node;
}

void TTreeViewPage::Restore()
{
    IZQValueStorage* settings = ZQGallerySettings();
    TZQKeyPathKeeper keeper(settings, String(), false, true);
    if (!ZQOpenAbsoluteKey(settings, SettingsKey, false))
        return;
    // The count comes from a file, so it is held between 0 and 10000 before it drives the loop.
    int count = std::clamp(settings->ReadInteger("ExpandedCount", 0), 0, 10000);
    std::vector<String> expanded;
    for (int i = 0; i < count; ++i)
        expanded.push_back(settings->ReadString("Expanded" + std::to_string(i), String()));
    String selected = settings->ReadString("FolderSelected", String());
    int large = settings->ReadInteger("LargeSelected", -1);
    // Folders that are gone since the last run give null and are passed over. NodeOfPath opens the
    // parents, so the node itself still has to be expanded here.
    for (const String& path : expanded)
        if (TTreeNode* n = NodeOfPath(path, true))
            n->Expand(false);
    // An empty path would find the root, so it is ruled out: nothing is selected when no folder
    // was saved.
    if (TTreeNode* n = NodeOfPath(selected, true); n && !selected.empty())
        FFolders->SetSelected(n);
    if (TTreeNode* n = FLarge->GetItems()->GetItem(large)) {
        FLarge->SetSelected(n);
        n->MakeVisible();
    }
}

void TTreeViewPage::Save()
{
    IZQValueStorage* settings = ZQGallerySettings();
    TZQKeyPathKeeper keeper(settings, String(), false, true);
    // Clears the old values first, or a shorter list of open folders would leave earlier
    // "Expanded<i>" entries behind. The + 1 skips the leading backslash, so the key is passed as
    // Gallery\TreeViewPage.
    ZQDeleteAbsoluteKey(settings, SettingsKey + 1);
    if (!ZQOpenAbsoluteKey(settings, SettingsKey, true))
        return;
    int count = 0;
    TTreeNodes* items = FFolders->GetItems();
    // Items run in tree order, a parent before its children, which gives the order Restore reads
    // them in. The root is skipped, as PageCreate always opens it. With Music and Live inside it
    // open, Expanded0 is "Music", Expanded1 is "Music/Live" and the count is 2.
    for (int i = 0; i < items->GetCount(); ++i)
        if (TTreeNode* n = items->GetItem(i); n->GetExpanded() && n->GetParent())
            settings->WriteString("Expanded" + std::to_string(count++), PathOf(n));
    settings->WriteInteger("ExpandedCount", count);
    if (TTreeNode* n = FFolders->GetSelected())
        settings->WriteString("FolderSelected", PathOf(n));
    // An index is enough here because FillLarge builds the same nodes in the same order on every
    // run.
    if (TTreeNode* n = FLarge->GetSelected())
        settings->WriteInteger("LargeSelected", n->GetAbsoluteIndex());
    ZQSaveGallerySettings();
}

void TTreeViewPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             FFolders = Find<TZQTreeView>("FolderTree");
                             FLarge = Find<TZQTreeView>("LargeTree");
                             if (!FFolders || !FLarge)
                                 return;
                             const char* home = std::getenv("HOME");
                             FHome = home && *home ? home : "/";
                             TTreeNode* root = FFolders->GetItems()->Add(nullptr, FHome);
                             // The root has no child nodes yet; this marks it as expandable so
                             // that Expand leads to FolderExpanding, which reads the home folder.
                             root->SetHasChildren(true);
                             root->Expand(false);
                             FLarge->GetItems()->BeginUpdate();
                             FillLarge(FLarge->GetItems(), LargeCount);
                             FLarge->GetItems()->EndUpdate();
                             // Needs both trees in place: it looks for folders below the root and
                             // for a node of the large tree by index. The hint follows it, since
                             // selecting nodes can write to the status through TreeChange.
                             Restore();
                             SetStatus(
                                 "Expand folders with the mouse or the keys; type to find; F2 renames a "
                                 "node of the large tree.");
                         }));
    Form->RegisterMethod("PageDestroy", TNotifyEvent([this](TObject*) {
                             // When PageCreate did not find both trees, the saved state is left
                             // untouched.
                             if (FFolders && FLarge)
                                 Save();
                         }));
    Form->RegisterMethod("FolderExpanding",
                         TTVExpandingEvent([this](TObject*, TTreeNode* Node, bool&) { FillFolder(Node); }));
    Form->RegisterMethod("TreeChange", TTVChangedEvent([this](TObject* Sender, TTreeNode* Node) {
                             if (!Node)
                                 return;
                             // One handler serves both trees and tells them apart by the sender: a
                             // folder shows its full path, any other node its index.
                             if (Sender == FFolders)
                                 SetStatus(FHome + "/" + PathOf(Node));
                             else
                                 SetStatus(Node->GetText() + " (node " +
                                           std::to_string(Node->GetAbsoluteIndex()) + " of " +
                                           std::to_string(LargeCount) + ")");
                         }));
}

void TTreeViewPage::PrepareScreenshot()
{
    if (!FLarge)
        return;
    if (TTreeNode* n = FLarge->GetItems()->GetItem(3)) {
        FLarge->SetSelected(n);
        n->MakeVisible();
    }
    FLarge->SetFocus();
    Application->ProcessMessages();
}
