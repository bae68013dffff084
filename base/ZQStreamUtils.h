// Helpers around IStream that turn its result codes into the package's exceptions, so callers
// need not check codes or counts themselves.
#pragma once

#include "base/ZQException.h"
#include "platform/vcl/StreamIntf.h"

// The stream's size in bytes; 0 for no stream. Asks Stat, and a stream without Stat by seeking
// to its end and back. EZQException when the stream can answer neither.
int64_t ZQStreamSize(IStream* Stream);

// Raises EZQException naming Context, the code and Sender's class when Result is a failure code.
void HRCheckObj(HRESULT Result, TObject* Sender, const String& Context);

// Transfer exactly Count bytes at the stream's position, or raise EZQException naming Context:
// a failure code or a short count are both errors here.
void ZQSafeStreamRead(IStream* Stream, void* Buffer, uint32_t Count, const String& Context);
void ZQSafeStreamWrite(IStream* Stream, const void* Buffer, uint32_t Count, const String& Context);

// "$80030019 (seek error)": a result code as error texts show it.
String ZQResultText(HRESULT Result);
