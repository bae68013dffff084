/*
 * Resolves a dotted component name: the first part is sought around the two roots, then each
 * further part among what the previous match finds.
 */
#include "platform/vcl/Filer.h"

#include "platform/vcl/Component.h"

TComponent* TFiler::FindReference(const String& Name, TComponent* LookupRoot, TComponent* Root)
{
    size_t dot = Name.find('.');
    String first = Name.substr(0, dot);
    TComponent* c = LookupRoot->FindComponent(first);
    if (!c && Root != LookupRoot)
        c = Root->FindComponent(first);
    if (!c && SameText(first, LookupRoot->GetName()))
        c = LookupRoot;
    if (!c && SameText(first, Root->GetName()))
        c = Root;
    while (c && dot != String::npos) {
        // In `Frame1.Inner` dot is 6 and next is npos, so `Inner` is looked up in Frame1 and the
        // loop ends.
        size_t next = Name.find('.', dot + 1);
        c = c->FindComponent(Name.substr(dot + 1, next == String::npos ? String::npos : next - dot - 1));
        dot = next;
    }
    return c;
}
