// Build tool: copies a Qt .qm translation, keeping only the messages of the
// contexts named (the Qt classes the program shows texts of):
//   translation_subset IN.qm OUT.qm CONTEXT...
// The program compiles the translation in and the loader touches it all, so
// every message left out is memory saved at start. Lookups are unchanged: a
// message is found by the hash of its source text, and the hash table keeps
// the entries of the messages kept, pointing at their new offsets.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The .qm layout: a 16-byte magic, then blocks of a tag byte, a 32-bit
// big-endian length and the data.
constexpr std::size_t magic_size = 16;
constexpr unsigned char hashes_tag = 0x42, messages_tag = 0x69, contexts_tag = 0x2f;
// A message is a run of fields ended by end_field; obsolete1_field carries
// four bytes, every other field a 32-bit length and its bytes.
constexpr unsigned char end_field = 1, obsolete1_field = 5, context_field = 7;

std::uint32_t read32(const Bytes& data, std::size_t at)
{
    return std::uint32_t(data.at(at)) << 24 | std::uint32_t(data.at(at + 1)) << 16 |
           std::uint32_t(data.at(at + 2)) << 8 | data.at(at + 3);
}

void append32(Bytes& data, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        data.push_back(static_cast<unsigned char>(value >> shift));
}

// The kept messages, and where each one kept moved: old offset -> new offset.
Bytes keep_messages(const Bytes& messages, const std::set<std::string>& contexts,
                    std::map<std::uint32_t, std::uint32_t>& moved)
{
    Bytes kept;
    for (std::size_t at = 0; at < messages.size();) {
        const std::size_t start = at;
        std::string context;
        for (unsigned char field; (field = messages.at(at++)) != end_field;) {
            if (field == obsolete1_field) {
                at += 4;
                continue;
            }
            std::uint32_t length = read32(messages, at);
            at += 4;
            if (length == 0xffffffff)  // a translation that is empty
                length = 0;
            if (field == context_field)
                context.assign(messages.begin() + std::ptrdiff_t(at), messages.begin() + std::ptrdiff_t(at + length));
            at += length;
        }
        if (contexts.count(context)) {
            moved[std::uint32_t(start)] = std::uint32_t(kept.size());
            kept.insert(kept.end(), messages.begin() + std::ptrdiff_t(start), messages.begin() + std::ptrdiff_t(at));
        }
    }
    return kept;
}

// The (hash, offset) pairs of the messages kept, still in hash order.
Bytes keep_hashes(const Bytes& hashes, const std::map<std::uint32_t, std::uint32_t>& moved)
{
    Bytes kept;
    for (std::size_t at = 0; at + 8 <= hashes.size(); at += 8) {
        const auto entry = moved.find(read32(hashes, at + 4));
        if (entry != moved.end()) {
            append32(kept, read32(hashes, at));
            append32(kept, entry->second);
        }
    }
    return kept;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: translation_subset IN.qm OUT.qm CONTEXT...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes qm((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (qm.size() < magic_size) {
        std::fprintf(stderr, "translation_subset: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::set<std::string> contexts(argv + 3, argv + argc);

    std::vector<std::pair<unsigned char, Bytes>> blocks;
    for (std::size_t at = magic_size; at < qm.size();) {
        const std::uint32_t length = read32(qm, at + 1);
        const auto data = qm.begin() + std::ptrdiff_t(at + 5);
        blocks.emplace_back(qm.at(at), Bytes(data, data + length));
        at += 5 + length;
    }

    Bytes out(qm.begin(), qm.begin() + magic_size);
    std::map<std::uint32_t, std::uint32_t> moved;
    for (auto& [tag, data] : blocks)
        if (tag == messages_tag)
            data = keep_messages(data, contexts, moved);
    for (auto& [tag, data] : blocks) {
        if (tag == contexts_tag)
            continue;  // an optional index of context names; lookups work without it
        if (tag == hashes_tag)
            data = keep_hashes(data, moved);
        out.push_back(tag);
        append32(out, std::uint32_t(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    std::ofstream(argv[2], std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return 0;
}
