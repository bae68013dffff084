/*
 * Builds a page's form from its embedded text and settles who frees it: the page, unless the form
 * has taken ownership of the page.
 */
#include "apps/gallery/GalleryPage.h"

#include "apps/gallery/GalleryForms.h"
#include "apps/gallery/GalleryPageForm.h"
#include "platform/vcl/Streaming.h"

TGalleryPage::~TGalleryPage()
{
    if (!FFormOwnsPage)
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
    TGalleryPageForm* form = nullptr;
    Application->CreateForm(form); // the first page made is the main form
    FForm = form;
    // Lets the form's destructor tell the page that it is gone, so that ~TGalleryPage does not
    // delete it again.
    form->SetPage(this);
    RegisterHandlers(FForm);
    ReadComponentFromText(text, FForm);
}
