#pragma once

#include <QtGlobal>

#include <vector>

namespace kestrova::markers {

// The characters that shape a list reply are searched for in blocks of 64:
// bit i of a mask is set when the block's character i is that marker.
inline constexpr qsizetype kBlock = 64;

struct Masks {
    quint64 quote = 0;
    quint64 backslash = 0;
    quint64 open = 0; // {
    quint64 close = 0; // }
    // Bit i: an odd number of quotes up to and including character i.
    quint64 quoteParity = 0;

    bool operator==(const Masks&) const = default;
};

enum class Level { Plain, Sse2, Avx2 };

// The widest level this processor runs.
Level best();

// The masks of `blocks` whole blocks; the level must be one the processor runs.
void find(Level level, const char* text, qsizetype blocks, Masks* out);
void find(Level level, const char16_t* text, qsizetype blocks, Masks* out);

// Places of double quotes, appended in order.
class Places {
public:
    void clear() { m_size = 0; }
    qsizetype size() const { return m_size; }
    const qsizetype* data() const { return m_places.data(); }
    // Every set bit of a block's mask.
    void appendBits(qsizetype blockStart, quint64 bits)
    {
        if (qsizetype(m_places.size()) - m_size < kBlock)
            m_places.resize(m_places.size() * 2 + kBlock);
        qsizetype* out = m_places.data() + m_size;
        for (; bits != 0; bits &= bits - 1)
            *out++ = blockStart + __builtin_ctzll(bits);
        m_size = out - m_places.data();
    }

private:
    std::vector<qsizetype> m_places;
    qsizetype m_size = 0;
};

// Searches of a text for braces that stand outside quoted strings, where a
// backslash inside a string escapes the character after it. Whether a place
// is inside a string is found once for the whole text, 4096 characters at a
// time, with the state at the start of each such chunk kept.
template <class Char> class Structure {
public:
    Structure(const Char* text, qsizetype size, Level level = best());

    // The first "{" (`open`) or "}" outside strings from a place outside
    // strings, or the text's size; every double quote on the way, escaped or
    // not, is appended to `quotes` when given.
    qsizetype findOutsideStrings(qsizetype from, bool open, Places* quotes);

private:
    static constexpr qsizetype kChunk = 64;

    // A block's quotes, and its braces outside strings.
    struct Block {
        quint64 quote;
        quint64 open;
        quint64 close;
    };
    struct Chunk {
        qsizetype number = -1;
        Block blocks[kChunk];
    };
    // Inside a string, and whether the chunk's first character is escaped.
    enum Entry : quint8 { Outside = 0, Inside = 1, Escaped = 2 };

    const Block& block(qsizetype block)
    {
        const qsizetype chunk = block / kChunk;
        if (m_chunks[m_current].number != chunk)
            load(chunk);
        return m_chunks[m_current].blocks[block % kChunk];
    }
    void load(qsizetype chunk);
    // Fills a chunk from its entry state; returns the next chunk's.
    quint8 resolve(qsizetype chunk, quint8 entry, Chunk& out) const;

    const Char* m_text;
    qsizetype m_size;
    qsizetype m_blocks;
    Level m_level;
    std::vector<quint8> m_entries { Outside };
    Chunk m_chunks[2];
    int m_current = 0;
};

extern template class Structure<char>;
extern template class Structure<char16_t>;

} // namespace kestrova::markers
