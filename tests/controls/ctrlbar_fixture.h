// Forms with control bars read from form-file text, shown, with the queue drained, so every bar
// has been loaded and arranged as one in an application would be.
#pragma once

#include <string>

#include "PackageFixture.h"
#include "platform/vcl/Streaming.h"

class TCtrlBarFixture : public TZQPackageFixture
{
protected:
    // Body: the objects inside the form (the form is 400 x 300 at (100, 100)).
    TForm* LoadForm(const std::string& Body, bool Designing = false)
    {
        auto* form = new TForm(Application);
        if (Designing)
            form->SetDesigning(true);
        ReadComponentFromText("object Form1: TForm\n  Left = 100\n  Top = 100\n  ClientWidth = 400\n"
                              "  ClientHeight = 300\n" +
                                  Body + "end\n",
                              form);
        form->Show();
        Pump();
        return form;
    }

    template <typename T> T* Find(TForm* Form, const char* Name)
    {
        auto* c = dynamic_cast<T*>(Form->FindComponent(Name));
        EXPECT_NE(c, nullptr) << Name;
        return c;
    }

    // Separators make children of any size: they keep what the form file gives them.
    static std::string Item(const char* Name, int W, int H, const char* Class = "TZQCtlBarSeparator")
    {
        return std::string("    object ") + Name + ": " + Class + "\n      Width = " + std::to_string(W) +
               "\n      Height = " + std::to_string(H) + "\n    end\n";
    }
};
