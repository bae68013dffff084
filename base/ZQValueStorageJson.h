// The settings document: a key tree as one JSON text. Its layout, with names in creation order
// and in the letter case they were first written with:
//
//   {
//     "format": "zq-storage",
//     "version": 1,
//     "root": {
//       "values": {
//         "Caption": {"type": "string",  "value": "Editor"},
//         "Width":   {"type": "integer", "value": 640},
//         "Visible": {"type": "boolean", "value": true},
//         "Ratio":   {"type": "double",  "value": 0.25}
//       },
//       "keys": {
//         "HistoryLists": {"keys": {"Edit1": {"values": {...}}}}
//       }
//     }
//   }
//
// A key object holds "values" and "keys", each left out when empty. A double without digits is
// written as the string "NaN", "Infinity" or "-Infinity", which JSON numbers cannot express.
// Integers are 32-bit. Reading accepts nothing else: an unknown member, a value of the wrong
// JSON type, two names that differ only in letter case, or an invalid key name make the document
// damaged rather than silently lose data.
#pragma once

#include <memory>

#include "base/ZQValueStorageKey.h"

String ZQStorageToJson(const TZQValueStorageKey& Root);

// The tree of Text, or EZQException naming FileName and what is wrong with it.
std::unique_ptr<TZQValueStorageKey> ZQStorageFromJson(const String& Text, const String& FileName);
