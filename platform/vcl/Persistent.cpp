/*
 * Assign hands the copying to the source's AssignTo, whose base version raises EConvertError, so
 * one of the two classes must override its side.
 */
#include "platform/vcl/Persistent.h"

#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TPersistent, TObject, ZQ_NO_PROPERTIES)

void TPersistent::Assign(TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        throw EConvertError("Cannot assign nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest)
{
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}
