#include "apps/gallery/GalleryPage.h"

#include "apps/gallery/GalleryForms.h"
#include "platform/vcl/Streaming.h"

TGalleryPage::~TGalleryPage()
{
    delete FForm;
}

void TGalleryPage::Load(const std::string& FormName)
{
    FName = FormName;
    const char* text = nullptr;
    for (const TGalleryFormText& f : GalleryFormTexts())
        if (FormName == f.Name)
            text = f.Text;
    if (!text)
        throw Exception("The gallery has no form file named " + FormName);
    Application->CreateForm(FForm); // the first page made is the main form
    RegisterHandlers(FForm);
    ReadComponentFromText(text, FForm);
}
