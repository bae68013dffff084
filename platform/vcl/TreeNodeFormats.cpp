// The tree's outside formats, to and from a node list (depth-first, with levels):
//
// Text outline: one node per line, UTF-8, its level the number of tabs or spaces before its text;
// blank lines are skipped; a line may lie at most one level deeper than the one before (the
// first at level 0). A UTF-8 byte-order mark and CR LF line ends are accepted; carriage returns
// at the end of a line are no part of its text.
//
// Form data "NodeData", little-endian:
//   int32 count, then per node: int32 level, image, selected image, state image, overlay;
//   uint8 flags (1: expanded, 2: has children); int32 text length; the text's UTF-8 bytes.
#include <cstring>

#include "platform/vcl/Stream.h"
#include "platform/vcl/TreeNodes.h"

namespace {
// The offset of the first byte that breaks UTF-8, or -1 when the text is valid.
int64_t FirstBadUtf8(const String& S)
{
    const auto* p = reinterpret_cast<const unsigned char*>(S.data());
    size_t n = S.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = p[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n)
            return int64_t(i);
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return int64_t(i);
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return int64_t(i);
        i += len;
    }
    return -1;
}

void CheckLevel(int Level, int Previous, const String& Text, size_t Count)
{
    if (Level < 0 || Level > Previous + 1 || (Count == 0 && Level != 0))
        throw ETreeViewError("Invalid level (" + std::to_string(Level) + ") for item \"" + Text + "\"");
    if (Level > TreeNodesMaxLevel)
        throw ETreeViewError("The tree is nested too deeply: item \"" + Text + "\" lies at level " +
                             std::to_string(Level) + ", at most " + std::to_string(TreeNodesMaxLevel) +
                             " are allowed");
}

int32_t ReadInt(TStream* S)
{
    uint8_t b[4];
    if (S->Read(b, 4) != 4)
        throw EReadError("Invalid tree node data: it ends in the middle of a node");
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

void WriteInt(TStream* S, int32_t V)
{
    uint32_t u = uint32_t(V);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    S->WriteBuffer(b, 4);
}

constexpr int64_t MinRecordSize = 6 * 4 + 1;
} // namespace

void ZQParseTreeOutline(const String& Text, TTreeNodeInfoList& Infos)
{
    Infos.clear();
    size_t start = Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (int64_t bad = FirstBadUtf8(Text); bad >= 0)
        throw ETreeViewError("The tree outline is not valid UTF-8 (at byte " + std::to_string(bad) + ")");
    int previous = -1;
    while (start <= Text.size()) {
        size_t end = Text.find('\n', start);
        if (end == String::npos)
            end = Text.size();
        // CR before the line end (any number of them) belongs to no text.
        size_t stop = end;
        while (stop > start && Text[stop - 1] == '\r')
            --stop;
        size_t first = start;
        while (first < stop && (Text[first] == '\t' || Text[first] == ' '))
            ++first;
        if (first < stop) {
            TTreeNodeInfo info;
            info.Level = int(std::min<size_t>(first - start, size_t(TreeNodesMaxLevel) + 1));
            info.Text = Text.substr(first, stop - first);
            CheckLevel(info.Level, previous, info.Text, Infos.size());
            previous = info.Level;
            Infos.push_back(std::move(info));
        }
        start = end + 1;
    }
}

String ZQFormatTreeOutline(const TTreeNodeInfoList& Infos)
{
    String out;
    // A first text that starts like a byte-order mark keeps it behind a real one.
    if (!Infos.empty() && Infos[0].Text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        out = "\xEF\xBB\xBF";
    for (const TTreeNodeInfo& i : Infos) {
        out.append(size_t(i.Level), '\t');
        out += i.Text;
        out += '\n';
    }
    return out;
}

void ZQReadTreeNodeData(TStream* Stream, TTreeNodeInfoList& Infos)
{
    Infos.clear();
    int64_t left = Stream->GetSize() - Stream->GetPosition();
    int32_t count = ReadInt(Stream);
    if (count < 0 || int64_t(count) * MinRecordSize > left - 4)
        throw EReadError("Invalid tree node data: " + std::to_string(count) + " nodes cannot fit in " +
                         std::to_string(left) + " bytes");
    Infos.reserve(size_t(count));
    int previous = -1;
    for (int32_t k = 0; k < count; ++k) {
        TTreeNodeInfo i;
        i.Level = ReadInt(Stream);
        i.ImageIndex = ReadInt(Stream);
        i.SelectedIndex = ReadInt(Stream);
        i.StateIndex = ReadInt(Stream);
        i.OverlayIndex = ReadInt(Stream);
        uint8_t flags = 0;
        if (Stream->Read(&flags, 1) != 1)
            throw EReadError("Invalid tree node data: it ends in the middle of a node");
        i.Expanded = flags & 1;
        i.HasChildren = flags & 2;
        int32_t len = ReadInt(Stream);
        if (len < 0 || len > Stream->GetSize() - Stream->GetPosition())
            throw EReadError("Invalid tree node data: a text of " + std::to_string(len) + " bytes");
        i.Text.resize(size_t(len));
        Stream->ReadBuffer(i.Text.data(), len);
        if (FirstBadUtf8(i.Text) >= 0)
            throw EReadError("Invalid tree node data: a text is not valid UTF-8");
        try {
            CheckLevel(i.Level, previous, i.Text, Infos.size());
        } catch (const ETreeViewError& E) {
            throw EReadError("Invalid tree node data: " + E.Message());
        }
        previous = i.Level;
        Infos.push_back(std::move(i));
    }
    if (Stream->GetPosition() != Stream->GetSize())
        throw EReadError("Invalid tree node data: bytes follow the last node");
}

void ZQWriteTreeNodeData(TStream* Stream, const TTreeNodeInfoList& Infos)
{
    WriteInt(Stream, int32_t(Infos.size()));
    for (const TTreeNodeInfo& i : Infos) {
        WriteInt(Stream, i.Level);
        WriteInt(Stream, i.ImageIndex);
        WriteInt(Stream, i.SelectedIndex);
        WriteInt(Stream, i.StateIndex);
        WriteInt(Stream, i.OverlayIndex);
        uint8_t flags = uint8_t((i.Expanded ? 1 : 0) | (i.HasChildren ? 2 : 0));
        Stream->WriteBuffer(&flags, 1);
        WriteInt(Stream, int32_t(i.Text.size()));
        Stream->WriteBuffer(i.Text.data(), int64_t(i.Text.size()));
    }
}
