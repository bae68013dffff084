// What the binary editor's tests share: a fixture with an editor on a shown form, over the tests'
// stream of any size that fails on demand and counts what is read.
#pragma once

#include "PackageFixture.h"
#include "base/ZQException.h"
#include "base/ZQInterfacedObject.h"
#include "controls/ZQBinaryEdit.h"
#include "tests/support/TestStream.h"

class BinaryEditTest : public TZQPackageFixture
{
protected:
    // An editor in a fixed-pitch font whose character cell is 8 pixels wide, with a client area
    // of Width x Height, on a shown form, focused.
    TZQBinaryEdit* NewEditor(int Width = 300, int Height = 200)
    {
        TForm* form = NewForm(600, 500);
        auto* e = new TZQBinaryEdit(form);
        e->SetParent(form);
        e->GetFont()->SetName("DejaVu Sans Mono");
        e->GetFont()->SetHeight(-13);
        e->SetBounds(10, 10, Width, Height);
        e->SetClientWidth(Width);
        e->SetClientHeight(Height);
        e->SetFocus();
        Pump();
        return e;
    }
    // The cursor positions that OnCursorPosChanged reported.
    std::vector<int64_t> Moves;
    void Watch(TZQBinaryEdit* E)
    {
        E->OnCursorPosChanged = [this](TObject*, int64_t P) { Moves.push_back(P); };
    }
};
