// The package's tree view on a shown form, with a registered and an unregistered node class.
#pragma once

#include "PackageFixture.h"
#include "base/ZQException.h"
#include "base/ZQMemoryStorage.h"
#include "base/ZQValueStorageKeeper.h"
#include "cmmctrls/ZQCmmCtrls.h"

class TTestFolderNode : public TZQTreeNode
{
    ZQ_CLASS(TTestFolderNode)
public:
    using TZQTreeNode::TZQTreeNode;
};

class TTestUnregisteredNode : public TZQTreeNode
{
    ZQ_CLASS(TTestUnregisteredNode)
public:
    using TZQTreeNode::TZQTreeNode;
};

class TZQTreeFixture : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        ZQRegisterTreeNodeClasses({TTestFolderNode::StaticClass()});
        Form = NewForm(300, 240);
        Tree = new TZQTreeView(Form);
        Tree->SetParent(Form);
        Tree->SetBounds(0, 0, 300, 240);
        Form->Show();
        Pump();
    }

    // A node of NodeClass added under Parent (nullptr: top level).
    TTreeNode* AddNode(TTreeNode* Parent, const String& Text, TClass NodeClass = nullptr)
    {
        TClass kept = Tree->GetNodeClass();
        if (NodeClass)
            Tree->SetNodeClass(NodeClass);
        TTreeNode* n = Tree->GetItems()->AddChild(Parent, Text);
        Tree->SetNodeClass(kept);
        return n;
    }

    // The tree as "text(children)" in depth-first order, e.g. "A(B,C),D".
    String Shape(TTreeNode* First = nullptr, bool Top = true)
    {
        String out;
        for (TTreeNode* n = Top ? Tree->GetItems()->GetFirstNode() : First; n; n = n->getNextSibling()) {
            if (!out.empty())
                out += ",";
            out += n->GetText();
            if (n->getFirstChild())
                out += "(" + Shape(n->getFirstChild(), false) + ")";
        }
        return out;
    }

    // The row of a visible node, for clicking it.
    TRect RowOf(TTreeNode* Node) { return Node->DisplayRect(true); }

    TForm* Form = nullptr;
    TZQTreeView* Tree = nullptr;
};
