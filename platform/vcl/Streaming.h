// Form files: the class registry and the entry points that read and write a component tree in
// the platform's text form-file format.
//
//   object Form1: TForm1
//     Caption = 'Hello'#13#10'world'
//     Font.Height = -11
//     Anchors = [akLeft, akTop]
//     OnClick = FormClick
//     object Memo1: TMemo
//       Lines.Strings = (
//         'line one'
//         'line two')
//     end
//   end
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/vcl/Component.h"

class TStream;

// Classes that form files may name. Registering a class registers its ancestors too; a different
// class under a name already taken raises EFilerError. Names compare without letter case.
void RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> Classes);
void UnRegisterClass(TClass AClass);
TClass GetClass(const String& ClassName);  // nullptr when not registered
TClass FindClass(const String& ClassName); // EClassNotFound "Class TFoo not found"
// Every registered class, in the order of registration.
std::vector<TClass> GetRegisteredClasses();

// Reads the tree into Root, which already exists: the file's header names the root (its class
// name is not checked). Nested objects are created with Root as owner, named, and given their
// enclosing component as parent component; every component read is csLoading while the tree is
// read and receives Loaded afterwards, in creation order. Errors raise EReadError or EParserError
// with "Line N: " and what is wrong; the components created so far stay with Root.
void ReadComponentFromText(const String& Text, TComponent* Root);
void ReadComponentFromStream(TStream* Stream, TComponent* Root);
void ReadComponentFromFile(const String& FileName, TComponent* Root);

// Writes Root and the children GetChildren hands out: stored properties that differ from their
// defaults, defined properties, bound events, indented two spaces per level, lines ending in LF.
String WriteComponentToText(TComponent* Root);
void WriteComponentToStream(TStream* Stream, TComponent* Root);
