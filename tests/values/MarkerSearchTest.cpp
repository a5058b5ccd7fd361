/*
 * Checks the fast marker search against simple loops that define the right answer, for both 8-bit
 * and 16-bit text. One test compares the per-block bit masks, the other compares the search for
 * braces outside strings and the list of quotes passed on the way. Both draw repeatable random
 * text from a fixed seed and run at each level this processor offers, so a vectorised level that
 * disagrees with the plain loops fails the test.
 */
#include "values/MarkerSearch.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

using namespace kestrova;

namespace {

// Markers, characters next to them, and UTF-16 units whose low byte is a
// marker (U+0122, U+FF7B) or that saturate when narrowed.
template <class Char> std::vector<Char> randomText(qsizetype size, QRandomGenerator& random)
{
    // In 8-bit text only the low byte is kept, so 0x0122 becomes a real quote and 0xFF7B a real
    // open brace. In 16-bit text the same units must not be taken for markers.
    static const char16_t units[] = { u'"', u'"', u'\\', u'{', u'}', u'!', u'[', u'|', u'z', u'a', u' ',
        0x0122, 0x015C, 0xFF7B, 0x7D7D, 0x8022, 0x00A2, 0x00DC, 0xFFFF };
    std::vector<Char> text(static_cast<size_t>(size));
    for (Char& c : text) {
        const char16_t unit = units[random.bounded(int(std::size(units)))];
        c = sizeof(Char) == 1 ? Char(unit & 0xFF) : Char(unit);
    }
    return text;
}

std::vector<markers::Level> levelsHere()
{
    // Plain is tested on every machine. The others are added only up to best(), as running
    // instructions the processor lacks would crash the test; the comparison relies on the order of
    // the Level values.
    std::vector<markers::Level> levels { markers::Level::Plain };
    for (auto level : { markers::Level::Sse2, markers::Level::Avx2 }) {
        if (level <= markers::best())
            levels.push_back(level);
    }
    return levels;
}

template <class Char> void expectEveryLevelFindsTheMarkers()
{
    QRandomGenerator random(7);
    constexpr qsizetype kBlocks = 70;
    const std::vector<Char> text = randomText<Char>(kBlocks * markers::kBlock, random);
    std::vector<markers::Masks> expected(kBlocks);
    for (qsizetype b = 0; b < kBlocks; ++b) {
        markers::Masks& masks = expected[size_t(b)];
        // The count restarts with each block, so parity never carries over from the block before.
        int quotes = 0;
        for (int i = 0; i < markers::kBlock; ++i) {
            const char16_t c = char16_t(text[size_t(b * markers::kBlock + i)]);
            const quint64 bit = quint64(1) << i;
            masks.quote |= c == u'"' ? bit : 0;
            masks.backslash |= c == u'\\' ? bit : 0;
            masks.open |= c == u'{' ? bit : 0;
            masks.close |= c == u'}' ? bit : 0;
            quotes += c == u'"';
            // A bit is set when the quotes up to and including that place are odd in number. With
            // quotes at 2 and 5, bits 2, 3 and 4 are set: the opening quote counts as inside, the
            // closing one does not.
            masks.quoteParity |= quotes % 2 ? bit : 0;
        }
    }
    for (markers::Level level : levelsHere()) {
        std::vector<markers::Masks> found(kBlocks);
        markers::find(level, text.data(), kBlocks, found.data());
        EXPECT_TRUE(found == expected) << "level " << int(level);
    }
}

// The first target outside strings, one character at a time; every quote on
// the way is noted, escaped or not.
template <class Char>
qsizetype slowFind(const std::vector<Char>& text, qsizetype size, qsizetype from, Char target,
    std::vector<qsizetype>* quotes)
{
    bool inside = false;
    for (qsizetype i = from; i < size; ++i) {
        const Char c = text[size_t(i)];
        if (c == Char('"')) {
            if (quotes)
                quotes->push_back(i);
            inside = !inside;
        } else if (inside && c == Char('\\')) {
            if (quotes && i + 1 < size && text[size_t(i + 1)] == Char('"'))
                quotes->push_back(i + 1);
            // The escaped character is skipped, so an escaped quote is noted but does not end the
            // string. In "a\"}"} the quotes are at 0, 3 and 5 and the brace found is at 6, not 4.
            // Outside a string a backslash has no effect.
            ++i;
        } else if (!inside && c == target) {
            return i;
        }
    }
    return size;
}

// Record by record as the reply reader goes, over texts whose escapes and
// braces fall on block and chunk borders; then back to the start.
template <class Char> void expectStructureFollowsTheStrings()
{
    QRandomGenerator random(11);
    for (qsizetype size : { qsizetype(0), qsizetype(1), qsizetype(63), qsizetype(64), qsizetype(65),
             qsizetype(4096 + 3), qsizetype(3 * 4096) }) {
        const std::vector<Char> text = randomText<Char>(size, random);
        for (markers::Level level : levelsHere()) {
            markers::Structure<Char> structure(text.data(), size, level);
            markers::Places quotes;
            for (qsizetype start = 0;;) {
                std::vector<qsizetype> expectedQuotes;
                quotes.clear();
                const qsizetype close = structure.findOutsideStrings(start, false, &quotes);
                // The next start is derived from this result, so a mismatch ends the test instead
                // of going on from a wrong place. A result equal to size means that nothing was
                // found.
                ASSERT_EQ(close, slowFind(text, size, start, Char('}'), &expectedQuotes))
                    << size << " from " << start;
                ASSERT_EQ(
                    std::vector<qsizetype>(quotes.data(), quotes.data() + quotes.size()), expectedQuotes);
                if (close >= size)
                    break;
                EXPECT_EQ(structure.findOutsideStrings(close + 1, true, nullptr),
                    slowFind(text, size, close + 1, Char('{'), nullptr));
                start = close + 1;
            }
            // The same object has by now searched to the end, so this shows that an earlier start
            // still gives the right answer.
            EXPECT_EQ(
                structure.findOutsideStrings(0, true, nullptr), slowFind(text, size, 0, Char('{'), nullptr));
        }
    }
}

} // namespace

TEST(MarkerSearch, EveryLevelFindsTheSameMarkers)
{
    expectEveryLevelFindsTheMarkers<char>();
    expectEveryLevelFindsTheMarkers<char16_t>();
}

TEST(MarkerSearch, BracesOutsideStringsAndEveryQuote)
{
    expectStructureFollowsTheStrings<char>();
    expectStructureFollowsTheStrings<char16_t>();
}
