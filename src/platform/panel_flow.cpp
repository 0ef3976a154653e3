#include "platform/panel_flow.h"

#include <algorithm>
#include <numeric>

namespace mv::platform {

namespace {
// Captions stand a few units above or beside their bar: free controls that close belong together.
constexpr int captionGap = 4;
// The space between two columns.
constexpr int columnGap = 6;

Rect rectOf(const ControlTemplate& c) { return Rect{c.x, c.y, c.x + c.cx, c.y + c.cy}; }

bool isGroupBox(const ControlTemplate& c) {
    return c.kind == ControlKind::groupBox || c.kind == ControlKind::groupBoxRight;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Union-find over the controls.
int root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}
void join(std::vector<int>& parent, int a, int b) { parent[root(parent, a)] = root(parent, b); }

// The rectangle of each group's controls, at its root (seen: whether it is a root).
struct GroupExtents {
    std::vector<Rect> extent;
    std::vector<bool> seen;
};
GroupExtents groupExtents(const DialogTemplate& dialog, std::vector<int>& parent) {
    const int n = dialog.controlCount;
    GroupExtents g{std::vector<Rect>(n), std::vector<bool>(n, false)};
    for (int i = 0; i < n; ++i) {
        const int r = root(parent, i);
        g.extent[r] = g.seen[r] ? unite(g.extent[r], rectOf(dialog.controls[i])) : rectOf(dialog.controls[i]);
        g.seen[r] = true;
    }
    return g;
}
}  // namespace

PanelBands panelBands(const DialogTemplate& dialog) {
    const int n = dialog.controlCount;
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    // A control inside a group box belongs to it.
    std::vector<bool> boxed(n, false);
    for (int b = 0; b < n; ++b) {
        if (!isGroupBox(dialog.controls[b])) continue;
        for (int i = 0; i < n; ++i) {
            if (i != b && !isGroupBox(dialog.controls[i]) &&
                inside(rectOf(dialog.controls[i]), rectOf(dialog.controls[b]))) {
                join(parent, i, b);
                boxed[i] = true;
            }
        }
    }
    // Free controls whose rows meet or nearly meet: a bar and its captions.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (boxed[i] || boxed[j] || isGroupBox(dialog.controls[i]) || isGroupBox(dialog.controls[j])) continue;
            const Rect a = rectOf(dialog.controls[i]), b = rectOf(dialog.controls[j]);
            if (a.top <= b.bottom + captionGap && b.top <= a.bottom + captionGap) join(parent, i, j);
        }
    }
    // Groups whose rows overlap at all form one band.
    bool merged = true;
    while (merged) {
        merged = false;
        const GroupExtents groups = groupExtents(dialog, parent);
        const std::vector<Rect>& extent = groups.extent;
        const std::vector<bool>& seen = groups.seen;
        for (int a = 0; a < n && !merged; ++a) {
            for (int b = a + 1; b < n && !merged; ++b) {
                if (!seen[a] || !seen[b]) continue;
                if (extent[a].top < extent[b].bottom && extent[b].top < extent[a].bottom) {
                    join(parent, a, b);
                    merged = true;
                }
            }
        }
    }
    // Number the bands from the top.
    const GroupExtents groups = groupExtents(dialog, parent);
    const std::vector<Rect>& extent = groups.extent;
    std::vector<int> roots;
    std::vector<bool> numbered(n, false);
    for (int i = 0; i < n; ++i) {
        const int r = root(parent, i);
        if (!numbered[r]) roots.push_back(r);
        numbered[r] = true;
    }
    std::sort(roots.begin(), roots.end(), [&](int a, int b) { return extent[a].top < extent[b].top; });
    PanelBands result;
    result.bandOf.assign(n, 0);
    std::vector<int> number(n, 0);
    for (int k = 0; k < static_cast<int>(roots.size()); ++k) {
        number[roots[k]] = k;
        result.bands.push_back(extent[roots[k]]);
    }
    for (int i = 0; i < n; ++i) result.bandOf[i] = number[root(parent, i)];
    return result;
}

namespace {
// The template as it stands: nothing moved.
PanelFlow asDesigned(const DialogTemplate& dialog) {
    PanelFlow flow;
    flow.size = Size{dialog.cx, dialog.cy};
    flow.offsets.assign(dialog.controlCount, Point{});
    return flow;
}
}  // namespace

PanelFlow flowPanel(const DialogTemplate& dialog, int heightUnits) {
    PanelFlow flow = asDesigned(dialog);
    if (dialog.cy <= heightUnits || dialog.controlCount == 0) return flow;

    const PanelBands bands = panelBands(dialog);
    const std::vector<Rect>& b = bands.bands;
    const int count = static_cast<int>(b.size());
    int left = b[0].left, right = b[0].right;
    for (const Rect& r : b) {
        left = std::min(left, r.left);
        right = std::max(right, r.right);
    }
    const int topMargin = b[0].top;
    const int bottomMargin = std::max(0, dialog.cy - b[count - 1].bottom);
    const int rightMargin = std::max(0, dialog.cx - right);

    std::vector<Point> bandOffset(count);
    int columnX = 0;         // the column's shift to the right
    int columnRight = 0;     // the rightmost edge placed in this column, shifted
    int cursor = topMargin;  // where the next band of this column starts
    int previousBottom = 0;  // the band above it in the template
    bool columnEmpty = true;
    int tallest = 0;
    for (int k = 0; k < count; ++k) {
        const int gap = columnEmpty ? 0 : b[k].top - previousBottom;
        const int height = b[k].bottom - b[k].top;
        if (!columnEmpty && cursor + gap + height + bottomMargin > heightUnits) {
            // The band goes to the top of a new column to the right of everything placed.
            columnX = columnRight + columnGap - left;
            cursor = topMargin;
            columnEmpty = true;
            ++flow.columns;
        }
        const int top = columnEmpty ? cursor : cursor + gap;
        bandOffset[k] = Point{columnX, top - b[k].top};
        cursor = top + height;
        tallest = std::max(tallest, cursor);
        previousBottom = b[k].bottom;
        columnRight = std::max(columnRight, b[k].right + columnX);
        columnEmpty = false;
    }
    for (int i = 0; i < dialog.controlCount; ++i) flow.offsets[i] = bandOffset[bands.bandOf[i]];
    flow.size = Size{columnRight + rightMargin, tallest + bottomMargin};
    return flow;
}

PanelFlow stackPanel(const DialogTemplate& dialog, int widthUnits) {
    PanelFlow flow = asDesigned(dialog);
    if (dialog.cx <= widthUnits || dialog.controlCount == 0) return flow;

    const PanelBands bands = panelBands(dialog);
    int right = 0;
    for (const Rect& b : bands.bands) right = std::max(right, b.right);
    const int rightMargin = std::max(0, dialog.cx - right);

    int shift = 0;   // how far the bands below have moved down
    int widest = 0;  // the rightmost edge placed
    for (int k = 0; k < static_cast<int>(bands.bands.size()); ++k) {
        const Rect& band = bands.bands[k];
        std::vector<int> members;
        for (int i = 0; i < dialog.controlCount; ++i) {
            if (bands.bandOf[i] == k) members.push_back(i);
        }
        if (band.right + rightMargin <= widthUnits) {
            for (int i : members) flow.offsets[i] = Point{0, shift};
            widest = std::max(widest, band.right);
            continue;
        }
        // The band's groups side by side: controls whose columns meet or nearly meet.
        std::sort(members.begin(), members.end(),
                  [&](int a, int b) { return dialog.controls[a].x < dialog.controls[b].x; });
        std::vector<std::vector<int>> groups;
        std::vector<Rect> extents;
        for (int i : members) {
            const Rect r = rectOf(dialog.controls[i]);
            if (!groups.empty() && r.left <= extents.back().right + captionGap) {
                groups.back().push_back(i);
                extents.back() = unite(extents.back(), r);
            } else {
                groups.push_back({i});
                extents.push_back(r);
            }
        }
        // Stacked from the band's top down, each at the band's left edge.
        int cursor = band.top + shift;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Point move{band.left - extents[g].left, cursor - extents[g].top};
            for (int i : groups[g]) flow.offsets[i] = move;
            widest = std::max(widest, extents[g].right + move.x);
            cursor += extents[g].bottom - extents[g].top + captionGap;
        }
        shift = cursor - captionGap - band.bottom;
    }
    flow.size = Size{widest + rightMargin, dialog.cy + shift};
    return flow;
}

}  // namespace mv::platform
