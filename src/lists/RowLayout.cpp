/*
 * Turns the slots of a built row into the boxes they are painted in. layOut measures the texts,
 * groups them into lines by their vertical overlap and pushes those lines apart, then settles each
 * line from the top: packKept places numbers, dates and pictures, and placeFree divides what they
 * leave among the texts that may be shortened. A kept text that does not fit is carried to the
 * following line, so the lines must be handled in order. Word-wrapped slots come last, because
 * they start below the finished lines. The boxes point into row.items, which must not gain or lose
 * slots meanwhile.
 */
#include "lists/RowLayout.h"

#include <algorithm>
#include <vector>

namespace kestrova::rows {

namespace {

constexpr int kGap = 5; // between two texts of a line
constexpr int kPictureGap = 2; // beside a picture
// A row 366 points wide is filled up to 362.
constexpr int kRightMargin = 4;
// Less than this for a shortened text, and it is better placed elsewhere.
constexpr int kMinRoom = 40;

// Working geometry of one slot. Moving a box changes nothing in the row until layOut writes its
// rect back through the slot pointer.
struct Box {
    Slot* slot = nullptr;
    int advance = 0; // the whole text's width; a picture's width
    int height = 0;
    int x = 0;
    int top = 0;
    int width = 0; // as placed
    // Set on the box left behind in the old line, so that its rect is not written there; the copy
    // that moves on has it cleared.
    bool carried = false; // moved on to the next line

    bool isPicture() const { return !slot->picture.isEmpty(); }
    bool keep() const { return slot->keep || isPicture(); }
    int right() const { return x + width; }
};

// The span from top to bottom covers the line's texts and grows as boxes join it.
struct Line {
    int top = 0;
    int bottom = 0;
    std::vector<Box> boxes;
};

int gapBetween(const Box& a, const Box& b)
{
    return a.isPicture() || b.isPicture() ? kPictureGap : kGap;
}

// Negative when the spans lie apart: 0 to 10 against 14 to 20 gives -4, while 0 to 12 against 8 to
// 20 gives 4.
int overlap(int top1, int bottom1, int top2, int bottom2)
{
    return std::min(bottom1, bottom2) - std::max(top1, top2);
}

// Kept boxes from their own places rightwards, then, when the last runs past
// the right end, back from it. False when they cannot all fit.
bool packKept(std::vector<Box*>& kept, int right)
{
    // Expects the boxes sorted by x. It moves them even when it then returns false, so a caller
    // that tries again must first restore their places.
    int cursor = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        Box& box = *kept[i];
        if (i > 0)
            cursor = kept[i - 1]->right() + gapBetween(*kept[i - 1], box);
        box.x = std::max(box.x, cursor);
        box.width = box.advance;
    }
    if (kept.empty() || kept.back()->right() <= right)
        return true;
    // With the right end at 362, texts of 50 at 10 and of 80 at 300 would end at 380: the second
    // moves back to 282, and the first, allowed up to 227, stays at 10.
    int limit = right;
    for (size_t i = kept.size(); i-- > 0;) {
        Box& box = *kept[i];
        const int x = std::min(box.x, limit - box.advance);
        // Pictures keep their place or move right, never left.
        if (box.isPicture() && x < box.x)
            return false;
        box.x = x;
        if (i > 0)
            limit = box.x - gapBetween(*kept[i - 1], box);
    }
    // The first box is the leftmost, so a negative x here means the boxes and their gaps are wider
    // than the row.
    return kept.front()->x >= 0;
}

// The free boxes of a line share what the kept ones leave: each starts at its
// own place or past what it meets, and when several need more than a gap
// holds, the shortest keep their width and the others share the rest.
void placeFree(std::vector<Box*>& free, const std::vector<const Box*>& taken, int right)
{
    // A stretch of the line shared by the free boxes that end at the same point.
    struct Room {
        int start;
        int end;
        std::vector<Box*> boxes;
    };
    std::vector<Room> rooms;
    for (Box* box : free) {
        int x = box->x;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Box* other : taken) {
                if (x >= other->x && x < other->right() + kGap) {
                    x = other->right() + gapBetween(*other, *box);
                    moved = true;
                }
            }
        }
        int end = right;
        for (const Box* other : taken) {
            if (other->x >= x)
                end = std::min(end, other->x - gapBetween(*other, *box));
        }
        // Pushed to the right end, it shares the room before what it met.
        if (end - x < kMinRoom && x > box->x) {
            // With the right end at 362, a text at 100 that meets a kept text from 90 to 340 would
            // start at 345 with 17 points left, so it takes the room from 0 to 85 instead.
            end = right;
            for (const Box* other : taken) {
                if (other->right() > box->x)
                    end = std::min(end, other->x - gapBetween(*other, *box));
            }
            x = 0;
            for (const Box* other : taken) {
                if (other->right() < end)
                    x = std::max(x, other->right() + gapBetween(*other, *box));
            }
        }
        box->x = x;
        // The end identifies the room; its start is the leftmost start among the boxes in it.
        auto room = std::find_if(rooms.begin(), rooms.end(), [end](const Room& r) { return r.end == end; });
        if (room == rooms.end())
            rooms.push_back({ x, end, { box } });
        else {
            room->start = std::min(room->start, x);
            room->boxes.push_back(box);
        }
    }
    for (Room& room : rooms) {
        const int count = int(room.boxes.size());
        // The gaps are taken off first. A room of 200 with texts of 30, 100 and 120 has 190 to
        // give: the first share is 63 but 30 is enough, and the other two get 80 each.
        int space = room.end - room.start - kGap * (count - 1);
        std::vector<Box*> byWidth = room.boxes;
        std::stable_sort(byWidth.begin(), byWidth.end(),
            [](const Box* a, const Box* b) { return a->advance < b->advance; });
        int left = count;
        for (Box* box : byWidth) {
            // Going from the shortest up passes on what a short text leaves unused.
            const int share = std::max(0, space / left);
            box->width = std::min(box->advance, share);
            space -= box->width;
            --left;
        }
        // Places are given in the boxes' order along the line, not by width. A box whose own place
        // lies further right keeps it, and loses whatever width would run past the room's end.
        int cursor = room.start;
        for (Box* box : room.boxes) {
            box->x = std::max(box->x, cursor);
            box->width = std::max(0, std::min(box->width, room.end - box->x));
            cursor = box->right() + kGap;
        }
    }
}

} // namespace

FontMeasure::FontMeasure(const QFont& base)
    : m_base(base)
{
}

// The size is in pixels, and layOut passes Slot::pointSize for it. QFont does not accept a pixel
// size of 0 or less, hence the minimum of 1.
QFont FontMeasure::font(int pixelSize, bool bold) const
{
    QFont font = m_base;
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}

const QFontMetrics& FontMeasure::metrics(int pixelSize, bool bold) const
{
    // Regular fonts get even keys and bold ones odd: 12 bold is 25. References into a std::map
    // stay valid as entries are added, so returning one is fine.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    auto found = m_metrics.find(key);
    if (found == m_metrics.end())
        found = m_metrics.emplace(key, QFontMetrics(font(pixelSize, bold))).first;
    return found->second;
}

int FontMeasure::advance(const QString& text, int pixelSize, bool bold) const
{
    return metrics(pixelSize, bold).horizontalAdvance(text);
}

int FontMeasure::lineHeight(int pixelSize, bool bold) const
{
    return metrics(pixelSize, bold).height();
}

// The rects are both input and output. A second run would start from the moved places, so build
// the row anew before laying it out at another width.
void layOut(Row& row, int width, const TextMeasure& measure)
{
    const int right = width - kRightMargin;
    std::vector<Box> texts;
    std::vector<Box> pictures;
    std::vector<Slot*> wrapped;
    for (Slot& slot : row.items) {
        slot.elided = false;
        if (slot.wordWrap) {
            wrapped.push_back(&slot);
        } else if (!slot.picture.isEmpty()) {
            pictures.push_back(
                { &slot, slot.rect.width(), slot.rect.height(), slot.rect.x(), slot.rect.y(), 0 });
        } else if (!slot.text.isEmpty()) {
            const int height = measure.lineHeight(slot.pointSize, slot.bold);
            const int advance = measure.advance(slot.text, slot.pointSize, slot.bold);
            // A 60-point date in a row of 366 starts at 302, unless its own place is further
            // right.
            const int x = slot.right ? std::max(slot.rect.x(), right - advance) : slot.rect.x();
            // The text is centred in the height of its given rect: a 14-point line in a rect of 20
            // at y 10 has its top at 13.
            texts.push_back(
                { &slot, advance, height, x, slot.rect.y() + (slot.rect.height() - height) / 2, 0 });
        } else {
            slot.rect.setWidth(0);
        }
    }

    // Texts sharing most of their height are one line.
    std::stable_sort(texts.begin(), texts.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
    std::vector<Line> lines;
    // The texts are sorted by top, so each is compared with the last line alone. A text at 14 to
    // 28 shares 10 points with a line at 10 to 24 and joins it; one at 20 to 34 shares 4 and
    // starts a new line.
    for (const Box& box : texts) {
        if (!lines.empty()) {
            Line& line = lines.back();
            if (overlap(line.top, line.bottom, box.top, box.top + box.height) * 2
                > std::min(box.height, line.bottom - line.top)) {
                line.top = std::min(line.top, box.top);
                line.bottom = std::max(line.bottom, box.top + box.height);
                line.boxes.push_back(box);
                continue;
            }
        }
        lines.push_back({ box.top, box.top + box.height, { box } });
    }
    // A picture goes with the line it shares most of its height with, and
    // the lines below start under it.
    for (const Box& picture : pictures) {
        Line* best = nullptr;
        int most = 0;
        for (Line& line : lines) {
            const int shared = overlap(line.top, line.bottom, picture.top, picture.top + picture.height);
            if (shared > most) {
                most = shared;
                best = &line;
            }
        }
        // A picture that shares no height with any line is drawn at its given place and takes no
        // part in the packing.
        if (best == nullptr) {
            picture.slot->rect = QRect(picture.x, picture.top, picture.advance, picture.height);
            continue;
        }
        best->boxes.push_back(picture);
        best->bottom = std::max(best->bottom, picture.top + picture.height);
    }
    // Shifts add up downwards: lines at 10 to 40, 30 to 44 and 46 to 60 become 10 to 40, 40 to 54
    // and 54 to 68. Pictures move with their line.
    for (size_t i = 1; i < lines.size(); ++i) {
        const int shift = lines[i - 1].bottom - lines[i].top;
        if (shift <= 0)
            continue;
        lines[i].top += shift;
        lines[i].bottom += shift;
        for (Box& box : lines[i].boxes)
            box.top += shift;
    }

    std::vector<Box> carried;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        for (Box box : carried) {
            box.top = line.top + std::max(0, (line.bottom - line.top - box.height) / 2);
            // Several carried texts all get the right end here; packKept then spreads them
            // leftwards.
            box.x = right - box.advance;
            line.boxes.push_back(box);
        }
        carried.clear();
        // These point into line.boxes, so they are collected after the carried boxes are added,
        // and nothing may be added until the rects are written.
        std::vector<Box*> kept;
        std::vector<Box*> free;
        for (Box& box : line.boxes)
            (box.keep() ? kept : free).push_back(&box);
        const auto byX = [](const Box* a, const Box* b) { return a->x < b->x; };
        std::stable_sort(kept.begin(), kept.end(), byX);
        std::stable_sort(free.begin(), free.end(), byX);
        // What does not fit goes to the next line, the last text first.
        std::vector<int> starts;
        starts.reserve(kept.size());
        for (const Box* box : kept)
            starts.push_back(box->x);
        while (!packKept(kept, right)) {
            const auto last
                = std::find_if(kept.rbegin(), kept.rend(), [](const Box* b) { return !b->isPicture(); });
            // A single kept box stays even when it is too wide, since it would otherwise be
            // carried from new line to new line without end.
            if (last == kept.rend() || kept.size() == 1)
                break;
            (*last)->carried = true;
            carried.push_back(**last);
            carried.back().carried = false;
            // base() of a reverse iterator points one past its element, hence the minus 1.
            const auto at = std::distance(kept.begin(), last.base()) - 1;
            kept.erase(kept.begin() + at);
            starts.erase(starts.begin() + at);
            for (size_t k = 0; k < kept.size(); ++k)
                kept[k]->x = starts[k];
        }
        // Runs after the kept boxes are settled, because it reads their final places and widths.
        placeFree(free, std::vector<const Box*>(kept.begin(), kept.end()), right);
        for (const Box& box : line.boxes) {
            if (box.carried)
                continue;
            box.slot->rect = QRect(box.x, box.top, box.isPicture() ? box.advance : box.width, box.height);
            // Kept texts have their full width here, so only free ones can be marked.
            box.slot->elided = !box.isPicture() && box.width < box.advance;
        }
        if (!carried.empty() && i + 1 == lines.size()) {
            int height = 0;
            for (const Box& box : carried)
                height = std::max(height, box.height);
            // Adding a line can move the vector's contents, so `line` must not be used after the
            // push_back. The outer loop then reaches the new line and places the carried texts in
            // it.
            const int top = line.bottom;
            lines.push_back({ top, top + height, {} });
        }
    }

    // A wrapped text moves below the lines that begin above it: at y 40 with a line from 30 to 46,
    // it starts at 46. Its size is then cut to the right margin and the row's height.
    for (Slot* slot : wrapped) {
        int top = slot->rect.y();
        for (const Line& line : lines) {
            if (line.top < slot->rect.y())
                top = std::max(top, line.bottom);
        }
        slot->rect
            = QRect(slot->rect.x(), top, std::max(0, std::min(slot->rect.width(), right - slot->rect.x())),
                std::max(0, std::min(slot->rect.height(), row.height - top)));
    }
}

} // namespace kestrova::rows
