// A page of the gallery: a form read from an embedded form file, with the gallery's event
// handlers offered to it by name.
#pragma once

#include <string>

#include "platform/vcl/Forms.h"

class TGalleryPage
{
public:
    virtual ~TGalleryPage();
    TForm* GetForm() const { return FForm; }
    // Puts the page into the state its screenshot shows (the form is shown and active).
    virtual void PrepareScreenshot() {}
    const std::string& GetName() const { return FName; }
    // The form went without the page (docked into a window that was closed): the page has none.
    void FormDestroyed() { FForm = nullptr; }
    // The form owns the page from now on and frees it; the page then leaves the form alone.
    void SetFormOwnsPage() { FFormOwnsPage = true; }

protected:
    // Creates the form, lets the page register its handlers, then reads the form file.
    void Load(const std::string& FormName);
    virtual void RegisterHandlers(TForm* Form) = 0;
    template <typename T> T* Find(const char* Name) const
    {
        return FForm ? dynamic_cast<T*>(FForm->FindComponent(Name)) : nullptr;
    }

private:
    TForm* FForm = nullptr;
    std::string FName;
    bool FFormOwnsPage = false;
};

class TEditsPage : public TGalleryPage
{
public:
    TEditsPage() { Load("EditsPage"); }

protected:
    void RegisterHandlers(TForm* Form) override;
};

class TIntEditPage : public TGalleryPage
{
public:
    TIntEditPage() { Load("IntEditPage"); }

protected:
    void RegisterHandlers(TForm* Form) override;
};

class TBinaryEditPage : public TGalleryPage
{
public:
    // FileName: the file to edit; empty: a sample file that the page writes to the temporary folder.
    explicit TBinaryEditPage(const std::string& FileName);
    ~TBinaryEditPage() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void OpenInEditor(const std::string& FileName);
    void UpdateButtons();
    std::string FFileName;
    std::string FSampleFile; // written by the page and removed with it
    std::string FOpenFile;
};
