// Decodes an animated GIF into the pictures a viewer shows, frame by frame: each frame's
// rectangle drawn over the picture before, its transparent pixels leaving what was there.
#pragma once
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace mv::test {

// Entry k of each vector describes frame k. decodeGifFrames sets ok only after the last frame, so
// on failure error holds the reason and the vectors may still hold the frames composed before it;
// check ok before the rest.
struct GifFrames {
    bool ok = false;
    std::string error;
    int width = 0, height = 0;
    std::vector<std::vector<std::uint32_t>> pictures;  // 0xFFRRGGBB, row by row
    // The rectangle as stored in the file, not the visible picture; delay is in hundredths of a
    // second, GIF's own unit.
    std::vector<int> left, top, frameWidth, frameHeight, delay;
};

// The name a %d pattern gives frame k.
inline std::string frameName(const char* pattern, int k) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, k);
    return name;
}

inline GifFrames decodeGifFrames(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    GifFrames result;
    int error = 0;
    GifFileType* gif = DGifOpen(
        &reader,
        [](GifFileType* g, GifByteType* to, int length) {
            auto& r = *static_cast<Reader*>(g->UserData);
            // The last read may be short, and a read at the end returns 0. at never passes the
            // size, so the unsigned subtraction cannot wrap.
            const int n =
                static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(length), r.bytes->size() - r.at));
            std::memcpy(to, r.bytes->data() + r.at, static_cast<std::size_t>(n));
            r.at += static_cast<std::size_t>(n);
            return n;
        },
        &error);
    if (!gif) {
        result.error = "not a GIF";
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        result.error = std::string("cannot decode: ") + (GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "?");
        DGifCloseFile(gif, &error);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    // Starts at 0, not at opaque black, so a pixel that no frame has drawn differs from every
    // 0xFFRRGGBB colour.
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, 0);
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& image = gif->SavedImages[k];
        const GifImageDesc& d = image.ImageDesc;
        GraphicsControlBlock gcb{};
        // Without this a frame lacking a graphics control block could treat index 0 as
        // transparent, since gcb starts zeroed.
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        (void)DGifSavedExtensionToGCB(gif, k, &gcb);
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        // The bounds test keeps the writes below inside picture. Other disposal modes would need
        // the area cleared or restored before the next frame.
        if (!map || d.Left + d.Width > gif->SWidth || d.Top + d.Height > gif->SHeight || d.Interlace ||
            (gcb.DisposalMode != DISPOSAL_UNSPECIFIED && gcb.DisposalMode != DISPOSE_DO_NOT)) {
            result.error = "frame " + std::to_string(k) + " is not one this decoder composes";
            DGifCloseFile(gif, &error);
            return result;
        }
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int i = image.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
                if (i == gcb.TransparentColor) continue;
                const GifColorType c = map->Colors[i < map->ColorCount ? i : 0];
                // On a screen 40 wide, a frame at left 10, top 5 puts its pixel x 1, y 2 at 7 * 40
                // + 11 = 291.
                picture[static_cast<std::size_t>(d.Top + y) * gif->SWidth + d.Left + x] =
                    0xFF000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
            }
        }
        // Stores a copy; picture itself carries on as the base for the next frame.
        result.pictures.push_back(picture);
        result.left.push_back(d.Left);
        result.top.push_back(d.Top);
        result.frameWidth.push_back(d.Width);
        result.frameHeight.push_back(d.Height);
        result.delay.push_back(gcb.DelayTime);
    }
    DGifCloseFile(gif, &error);
    result.ok = true;
    return result;
}

}  // namespace mv::test
