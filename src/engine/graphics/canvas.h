#pragma once

#include "engine/graphics/bitmap.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// The pixels that a software renderer draws on, written here directly. The renderer pays dearly for each copy that
/// it scales, tints or turns, where a few thousand small sprites a frame need a lean loop, and it draws on one thread.
/// Its blending is the renderer's own: straight colours, 8 bits each, and smoothing between the four nearest pixels
/// where a picture is scaled or turned.
class Canvas {
public:
    /// Null where the pixels are not laid out as this draws them: 32 bits, blue first, without alpha.
    static SDL_Surface* Usable(SDL_Surface* surface);

    explicit Canvas(SDL_Surface& surface) : _surface(surface), _clip{0, 0, surface.w, surface.h} {}

    /// Nothing is drawn outside it.
    void SetClip(SDL_Rect clip) { _clip = clip; }

    /// Lays the part `from` of the picture over the pixels of `to`, tinted, by the end of the next `Finish`.
    void Copy(std::shared_ptr<const Bitmap> picture, SDL_Rect from, SDL_Rect to, SDL_Color tint, SDL_BlendMode mode);
    /// The same, with the copy turned clockwise on the screen about the middle of `to` by `degrees`, and smoothed.
    void CopyTurned(std::shared_ptr<const Bitmap> picture, SDL_Rect from, SDL_FRect to, float degrees, SDL_Color tint,
                    SDL_BlendMode mode);
    /// Draws what has been copied, in order. Bands of the canvas are drawn side by side on a few threads.
    void Finish();

private:
    /// For a turned copy: where the middle of the canvas's pixel (0, 0) falls across and down the copy, in pixels of
    /// the screen from its top left corner as turned, and how much each changes a pixel to the right and a pixel down.
    struct Turning {
        float across, down;
        float acrossRight, downRight;
        float acrossDown, downDown;
        /// The copy's size on the screen.
        float width, height;
    };

    struct Copying {
        std::shared_ptr<const Bitmap> picture;
        SDL_Rect from;
        /// Where it goes, and the part of that which is seen; for a turned copy, the part of the canvas it may touch.
        SDL_Rect to;
        SDL_Rect seen;
        SDL_Color tint;
        SDL_BlendMode mode;
        std::optional<Turning> turning;
    };

    /// Queues the copy for the part of it that is seen, if any.
    void Add(Copying copying, SDL_Rect reach);

    /// Of one column or row of the result: the two pixels of the picture between which it falls, and the share of the
    /// second, out of 256.
    struct Span {
        int first;
        int second;
        std::uint16_t weight;
    };

    /// What one thread works with.
    struct Scratch {
        std::vector<Span> columns;
        std::vector<Span> rows;
    };

    /// Draws the part of the copy that falls in the rows of `band`.
    void Draw(const Copying& copying, SDL_Rect band, Scratch& scratch) const;
    /// The same for a turned copy, `area` being the part of it to draw, which starts at `topLeft` on the canvas.
    void DrawTurned(const Copying& copying, const Turning& turning, SDL_Rect area, std::uint8_t* topLeft,
                    bool tinted) const;
    /// The spans of `length` pixels drawn from `sourceLength` pixels that start at `sourceStart`, for the pixels
    /// `begin` to `end` of the result.
    static void Spread(std::vector<Span>& spans, int sourceStart, int sourceLength, int length, int begin, int end);

    SDL_Surface& _surface;
    SDL_Rect _clip;
    std::vector<Copying> _copies;
    /// Pixels that the copies waiting cover, overlaps counted again.
    long _waitingArea = 0;
    std::vector<Scratch> _scratch;
};

} // namespace Engine
