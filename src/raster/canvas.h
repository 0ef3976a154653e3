// The main window's own display context: a picture of our own pixels the size of the client area.
// It keeps the selected pen, font, text colour, background colour and background mode from one
// call to the next (and from one Demonstration to the next), as the window's own context did.
// Lines go through our rasterizers and rectangles are plain stores; text is drawn into the same
// pixels by the backend's text renderer (raster/text_renderer.h). One canvas serves both
// backends: the desktop shows its pixels as a toolkit image, the page hands them to a 2D canvas.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "raster/dirty_region.h"
#include "raster/geometry.h"
#include "raster/pixel_block.h"

namespace mv::raster {

// Drawing objects. They are created once (the Palette) and only selected afterwards.
struct PenObject;
struct FontObject;
struct BrushObject;
using Pen = const PenObject*;
using Font = const FontObject*;
using Brush = const BrushObject*;

Pen createPen(int width, Rgb colour);
// symbol: the bytes stand for Greek letters and signs as in the classic symbol encoding.
Font createFont(const char* face, int cellHeight, bool symbol);
Brush createBrush(Rgb colour);
void deletePen(Pen pen);
void deleteFont(Font font);
void deleteBrush(Brush brush);
Rgb penColour(Pen pen);
int penWidth(Pen pen);
// The text renderer's font behind a font object (-1 when none was installed).
int renderedFont(Font font);

enum class BackgroundMode { transparent, opaque };

class Canvas {
public:
    // width and height in layout pixels; devicePixelRatio > 1 for high-density screens, where
    // each layout pixel becomes that many device pixels (to the nearest quarter).
    // format: the pixels' byte order and row layout, as the backend that shows them wants them.
    Canvas(int width, int height, double devicePixelRatio = 1.0, PixelFormat format = desktopPixels);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // New size (window resized or restored): the picture is cleared to black.
    void resize(int width, int height, double devicePixelRatio = 1.0);
    // The same with the layout drawn at scaleEighths / 8 device pixels per layout pixel (1 to
    // 128); the screen's devicePixelRatio only says how large the picture shows in window pixels.
    void resizeScaled(int width, int height, int scaleEighths, double devicePixelRatio);
    int scaleEighths() const;
    // Counts the times the picture was cleared to a new size or scale; an animation that sees it
    // change draws its fixed picture again.
    std::uint32_t generation() const;
    // The device pixels that a rectangle of layout pixels covers.
    Rect deviceRect(const Rect& layoutRect) const;
    // The window pixels (device pixels over the device-pixel ratio) that it covers, outwards.
    Rect windowRect(const Rect& layoutRect) const;

    void selectPen(Pen pen);
    void selectFont(Font font);
    // Polyline through points[0..count-1] with the selected pen.
    void polyline(const Point* points, int count);
    // One-pixel border on the rectangle's inside edges.
    void frameRect(const Rect& rect, Brush brush);
    void fillRect(const Rect& rect, Brush brush);
    // Text (Windows-1252 bytes, or symbol bytes in a symbol font) with the top-left corner of
    // its first character cell at (x, y), in the selected font and text colour.
    void textOut(int x, int y, const char* text, int length);
    Size textExtent(const char* text, int length);
    void setTextColour(Rgb colour);
    void setBackgroundColour(Rgb colour);
    void setBackgroundMode(BackgroundMode mode);
    Rect clientRect() const;

    // Reading the picture back (tests, render tool, window).
    Rgb pixel(int x, int y) const;  // layout pixel (its top-left device pixel); black outside the picture
    // What copyPixels gives: only this rectangle of layout pixels (clipped to the picture), or
    // the whole picture for an empty rectangle. Kept until changed.
    void setOutputCrop(const Rect& layoutRect);
    // The picture (or its crop) in device pixels as 0xAARRGGBB words, row by row.
    void copyPixels(std::vector<std::uint32_t>& out, int* width, int* height) const;
    double devicePixelRatio() const;

    // Region drawn since the last call, in logical pixels (empty rect when nothing changed): as
    // the box around it, or as the few rectangles that make it up. Either call empties it.
    Rect takeDirtyRect();
    DirtyRegion takeDirtyRegion();
    // For drawing done in another order than the one whose region should result (the region
    // merges its rectangles as they come, so their order shapes it): while held, the rectangles
    // drawing calls mark go to a list, heldDirtyCount() long, instead of the region;
    // releaseHeldDirty(first, last) adds the list's [first, last) to the region in that order, and
    // endHeldDirty() stops holding, dropping what was not released.
    void holdDirty();
    int heldDirtyCount() const;
    void releaseHeldDirty(int first, int last);
    void endHeldDirty();

    // The window copies the picture under this lock; drawing calls take it themselves.
    std::mutex& mutex() const;

    // The picture's pixels (device pixels, in the canvas's order): read them only while holding
    // mutex(); they move when the canvas is resized.
    PixelBlock pixels() const;

    // What the picture keeps of its curves' steps at its layout scale (none at scale 1): the
    // different steps drawn since the scale was set, the different footprints among them (steps
    // with the same stores share them) and the bytes of those footprints' stores.
    struct ScaledStepUse {
        int steps;
        int footprints;
        std::size_t bytes;
    };
    ScaledStepUse scaledStepUse() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace mv::raster
