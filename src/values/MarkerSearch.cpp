/*
 * Finds braces outside quoted strings by turning text into bit masks, 64 characters per block,
 * with plain, SSE2 or AVX2 code that yields the same masks. Structure resolves the masks into
 * quotes and outside braces, one chunk of 64 blocks at a time. Whether a chunk starts inside a
 * string or on an escaped character depends on all text before it, so chunks are first resolved in
 * order and their entry states kept. A search then only scans the resolved masks.
 */
#include "values/MarkerSearch.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#define KESTROVA_X86_64 1
#endif

namespace kestrova::markers {

namespace {

// Bit i: whether an odd number of bits up to and including i are set.
inline quint64 prefixXor(quint64 bits)
{
    // Each step doubles the span a bit covers: 2 bits, then 4, up to all 64. Quotes at bits 1 and
    // 4 give ones at bits 1 to 3: the opening quote counts as inside, the closing one does not.
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

template <class Char> void plainMasks(const Char* text, qsizetype blocks, Masks* out)
{
    for (qsizetype b = 0; b < blocks; ++b, text += kBlock) {
        Masks masks;
        for (int i = 0; i < kBlock; ++i) {
            const quint64 bit = quint64(1) << i;
            switch (text[i]) {
            case '"':
                masks.quote |= bit;
                break;
            case '\\':
                masks.backslash |= bit;
                break;
            case '{':
                masks.open |= bit;
                break;
            case '}':
                masks.close |= bit;
                break;
            default:
                break;
            }
        }
        masks.quoteParity = prefixXor(masks.quote);
        out[b] = masks;
    }
}

#if KESTROVA_X86_64

inline __m128i load128(const void* p)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

inline void add128(Masks& masks, __m128i bytes, int shift)
{
    const auto bits = [bytes, shift](char c) {
        // Widened to 64 bits before the shift, since the last part's 16 bits move up by 48.
        return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))))) << shift;
    };
    masks.quote |= bits('"');
    masks.backslash |= bits('\\');
    masks.open |= bits('{');
    masks.close |= bits('}');
}

// Sixteen UTF-16 units as bytes: a unit above 255 saturates to 0 or 255,
// neither of which is a marker.
inline __m128i bytes128(const char16_t* text)
{
    return _mm_packus_epi16(load128(text), load128(text + 8));
}

inline __m128i bytes128(const char* text)
{
    return load128(text);
}

template <class Char> void sse2Masks(const Char* text, qsizetype blocks, Masks* out)
{
    for (qsizetype b = 0; b < blocks; ++b, text += kBlock) {
        Masks masks;
        for (int part = 0; part < 4; ++part)
            add128(masks, bytes128(text + 16 * part), 16 * part);
        masks.quoteParity = prefixXor(masks.quote);
        out[b] = masks;
    }
}

__attribute__((target("avx2,pclmul"))) inline __m256i load256(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

__attribute__((target("avx2,pclmul"))) inline quint64 bits256(__m256i bytes, char c, int shift)
{
    // The cast through unsigned matters: a match in byte 31 makes the int negative, and sign
    // extension would set the 32 bits above it.
    return quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c))))) << shift;
}

__attribute__((target("avx2,pclmul"))) inline void add256(Masks& masks, __m256i bytes, int shift)
{
    masks.quote |= bits256(bytes, '"', shift);
    masks.backslash |= bits256(bytes, '\\', shift);
    masks.open |= bits256(bytes, '{', shift);
    masks.close |= bits256(bytes, '}', shift);
}

__attribute__((target("avx2,pclmul"))) inline __m256i bytes256(const char* text)
{
    return load256(text);
}

// Thirty-two UTF-16 units as bytes. The packing works within each 128-bit
// half; the permutation puts the bytes back in text order.
__attribute__((target("avx2,pclmul"))) inline __m256i bytes256(const char16_t* text)
{
    // Packing leaves the 64-bit quarters as first, third, second, fourth in text order; 0xD8 swaps
    // the middle two.
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(load256(text), load256(text + 16)), 0xD8);
}

// A carry-less multiplication by all ones is the prefix XOR.
__attribute__((target("avx2,pclmul"))) inline quint64 clmulPrefixXor(quint64 bits)
{
    // The low half of the product is enough: its bit i is the XOR of bits 0 to i.
    return quint64(_mm_cvtsi128_si64(
        _mm_clmulepi64_si128(_mm_set_epi64x(0, qint64(bits)), _mm_set1_epi8(char(0xFF)), 0)));
}

template <class Char>
__attribute__((target("avx2,pclmul"))) void avx2Masks(const Char* text, qsizetype blocks, Masks* out)
{
    for (qsizetype b = 0; b < blocks; ++b, text += kBlock) {
        Masks masks;
        add256(masks, bytes256(text), 0);
        add256(masks, bytes256(text + 32), 32);
        masks.quoteParity = clmulPrefixXor(masks.quote);
        out[b] = masks;
    }
}

#endif

template <class Char> void masksOf(Level level, const Char* text, qsizetype blocks, Masks* out)
{
    // Without x86-64 support compiled in, every level takes the plain path.
    switch (level) {
#if KESTROVA_X86_64
    case Level::Avx2:
        return avx2Masks(text, blocks, out);
    case Level::Sse2:
        return sse2Masks(text, blocks, out);
#endif
    default:
        return plainMasks(text, blocks, out);
    }
}

} // namespace

Level best()
{
#if KESTROVA_X86_64
    // The processor is asked once. AVX2 alone is not enough, as avx2Masks also uses the carry-less
    // multiplication; SSE2 belongs to every x86-64 processor.
    static const Level level
        = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul") ? Level::Avx2 : Level::Sse2;
    return level;
#else
    return Level::Plain;
#endif
}

void find(Level level, const char* text, qsizetype blocks, Masks* out)
{
    masksOf(level, text, blocks, out);
}

void find(Level level, const char16_t* text, qsizetype blocks, Masks* out)
{
    masksOf(level, text, blocks, out);
}

// Keeps the pointer without copying, so the text must outlive this object and stay unchanged.
// Blocks are rounded up: 65 characters make two. Nothing is scanned until the first search.
template <class Char>
Structure<Char>::Structure(const Char* text, qsizetype size, Level level)
    : m_text(text)
    , m_size(size)
    , m_blocks((size + kBlock - 1) / kBlock)
    , m_level(level)
{
}

template <class Char> void Structure<Char>::load(qsizetype chunk)
{
    // Two chunks are held. The other one is tried first and overwritten if it does not match, so
    // searches that alternate between two neighbouring chunks do not resolve them again.
    m_current ^= 1;
    if (m_chunks[m_current].number == chunk)
        return;
    // Chunks are mostly taken in order; each one's entry state comes from
    // resolving the one before.
    while (qsizetype(m_entries.size()) <= chunk)
        m_entries.push_back(resolve(qsizetype(m_entries.size()) - 1, m_entries.back(), m_chunks[m_current]));
    const quint8 next = resolve(chunk, m_entries[size_t(chunk)], m_chunks[m_current]);
    // The next entry state is new only when this chunk is the furthest reached; on a return to an
    // earlier chunk it is already stored.
    if (qsizetype(m_entries.size()) == chunk + 1)
        m_entries.push_back(next);
}

template <class Char> quint8 Structure<Char>::resolve(qsizetype chunk, quint8 entry, Chunk& out) const
{
    out.number = chunk;
    const qsizetype first = chunk * kChunk;
    const qsizetype count = std::min(kChunk, m_blocks - first);
    Masks masks[kChunk];
    // For 100 characters, one of the two blocks is whole; the other 36 characters go through the
    // padded copy below, so the vector loads never read past the text.
    const qsizetype whole = std::min(count, m_size / kBlock - first);
    if (whole > 0)
        find(m_level, m_text + first * kBlock, whole, masks);
    if (whole < count) {
        // The last, partial block, padded with spaces.
        Char padded[kBlock];
        const qsizetype from = (first + whole) * kBlock;
        std::fill(std::copy(m_text + from, m_text + m_size, padded), padded + kBlock, Char(' '));
        find(m_level, padded, 1, masks + whole);
    }
    bool inside = entry & Inside;
    bool escaped = entry & Escaped;
    for (qsizetype b = 0; b < count; ++b) {
        const Masks& m = masks[b];
        Block& block = out.blocks[b];
        block.quote = m.quote;
        if (m.backslash == 0 && !escaped) {
            // Without escapes, every quote opens or closes a string.
            const quint64 within = m.quoteParity ^ (inside ? ~quint64(0) : 0);
            // Parity counts from the block's start, so it is inverted when the block begins inside
            // a string. A block starting b"{ inside a string has its quote at bit 1 and its brace
            // outside at bit 2.
            block.open = m.open & ~within;
            block.close = m.close & ~within;
            // An odd number of quotes changes the state the next block starts in.
            inside ^= __builtin_parityll(m.quote);
            continue;
        }
        block.open = 0;
        block.close = 0;
        quint64 bits = m.quote | m.backslash | m.open | m.close;
        // The previous block ended in an escaping backslash, so this block's first character loses
        // any marker role.
        if (escaped)
            bits &= ~quint64(1);
        escaped = false;
        // Takes markers from the lowest bit up. In "a\"{" the backslash at bit 2 drops the quote
        // at bit 3, so the brace at bit 4 is still inside the string.
        for (; bits != 0; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            const quint64 bit = quint64(1) << i;
            if (m.quote & bit) {
                inside = !inside;
            } else if (m.backslash & bit) {
                // Outside strings a backslash escapes nothing, and the next marker keeps its
                // meaning.
                if (!inside)
                    continue;
                // The escaped character is passed over.
                if (i + 1 < kBlock)
                    bits &= ~(bit << 1);
                else
                    escaped = true;
            } else if (!inside) {
                block.open |= m.open & bit;
                block.close |= m.close & bit;
            }
        }
    }
    return quint8((inside ? Inside : Outside) | (escaped ? Escaped : Outside));
}

template <class Char> qsizetype Structure<Char>::findOutsideStrings(qsizetype from, bool open, Places* quotes)
{
    if (from >= m_size)
        return m_size;
    // Hides characters before the start in the first block only: from 130, block 2 is read without
    // its bits 0 and 1.
    quint64 looked = ~quint64(0) << (from % kBlock);
    for (qsizetype b = from / kBlock; b < m_blocks; ++b, looked = ~quint64(0)) {
        const Block& block = this->block(b);
        const qsizetype start = b * kBlock;
        const quint64 quote = block.quote & looked;
        if (const quint64 found = (open ? block.open : block.close) & looked) {
            const int at = __builtin_ctzll(found);
            // Keeps only quotes before the brace: a brace at bit 5 gives the mask 31, bits 0 to 4.
            if (quotes)
                quotes->appendBits(start, quote & ((quint64(1) << at) - 1));
            return start + at;
        }
        if (quotes)
            quotes->appendBits(start, quote);
    }
    return m_size;
}

// The header declares these two instantiations extern, so users of it link to the code generated
// here.
template class Structure<char>;
template class Structure<char16_t>;

} // namespace kestrova::markers
