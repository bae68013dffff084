/*
 * Keeps one process-wide list of classes by name and moves component trees between text and
 * streams or files. The registry calls share a mutex that is not recursive, so none of them may
 * run while its lock is held. Reading goes from file to stream to text, which a TReader parses;
 * writing builds the full text with a TWriter before anything reaches the stream.
 */
#include "platform/vcl/Streaming.h"

#include <mutex>
#include <vector>

#include "platform/vcl/FileStream.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/Reader.h"
#include "platform/vcl/Writer.h"

namespace {

struct TClassRegistry
{
    std::mutex Lock;
    std::vector<TClass> Classes;

    // The caller holds Lock. Letter case is ignored, so TFoo and TFOO count as one name.
    TClass Find(const String& Name) const
    {
        for (TClass c : Classes)
            if (SameText(c->Name, Name))
                return c;
        return nullptr;
    }
};

// Built on first use: no work before main.
TClassRegistry& Registry()
{
    static TClassRegistry registry;
    return registry;
}

} // namespace

void RegisterClass(TClass AClass)
{
    TClassRegistry& r = Registry();
    std::lock_guard lock(r.Lock);
    // Ancestors come along, up to the first one known already, as the platform does.
    for (TClass c = AClass; c && c != TPersistent::StaticClass() && c != TObject::StaticClass();
         c = c->Parent) {
        // A class goes in before its parent, so a new leaf is listed ahead of its ancestors.
        TClass known = r.Find(c->Name);
        if (known == c)
            break;
        if (known)
            throw EFilerError("A class named " + c->Name + " already exists");
        r.Classes.push_back(c);
    }
}

void RegisterClasses(std::initializer_list<TClass> Classes)
{
    for (TClass c : Classes)
        RegisterClass(c);
}

void UnRegisterClass(TClass AClass)
{
    TClassRegistry& r = Registry();
    std::lock_guard lock(r.Lock);
    // Ancestors that were registered along with AClass stay registered.
    std::erase(r.Classes, AClass);
}

TClass GetClass(const String& ClassName)
{
    TClassRegistry& r = Registry();
    std::lock_guard lock(r.Lock);
    return r.Find(ClassName);
}

TClass FindClass(const String& ClassName)
{
    TClass c = GetClass(ClassName);
    if (!c)
        throw EClassNotFound("Class " + ClassName + " not found");
    return c;
}

std::vector<TClass> GetRegisteredClasses()
{
    TClassRegistry& r = Registry();
    std::lock_guard lock(r.Lock);
    // A copy, so the caller can walk it without the lock.
    return r.Classes;
}

void ReadComponentFromText(const String& Text, TComponent* Root)
{
    TReader reader(Text);
    reader.ReadRootComponent(Root);
}

void ReadComponentFromStream(TStream* Stream, TComponent* Root)
{
    // Reads from the current position to the end; a position past the end gives empty text.
    int64_t size = Stream->GetSize() - Stream->GetPosition();
    String text(size_t(Max<int64_t>(size, 0)), '\0');
    if (!text.empty())
        Stream->ReadBuffer(text.data(), int64_t(text.size()));
    ReadComponentFromText(text, Root);
}

void ReadComponentFromFile(const String& FileName, TComponent* Root)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    ReadComponentFromStream(&f, Root);
}

String WriteComponentToText(TComponent* Root)
{
    TWriter writer;
    writer.WriteRootComponent(Root);
    return writer.GetText();
}

void WriteComponentToStream(TStream* Stream, TComponent* Root)
{
    String text = WriteComponentToText(Root);
    Stream->WriteBuffer(text.data(), int64_t(text.size()));
}
