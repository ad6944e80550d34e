#pragma once

#include "engine/core/signal.h"
#include "engine/ui/scroller.h"

namespace Engine {

/// A carousel that comes to rest with one page in its middle. The pages are the active widgets right below it, all of
/// one width, in a row.
class Pager final : public Scroller {
public:
    Pager() : Scroller(kHorizontal) {}

    /// Reported once, at the moment the page it is heading for becomes another: inside `GoTo`, or as a swipe ends.
    /// The pages that it passes on the way are not reported.
    Signal<int> pageChanged;
    /// Also reports its page at its first frame. Of two pagers kept in step by a listener that ignores the first report
    /// and every echo, set this on exactly one.
    bool reportsFirstPage = false;

    /// The page that it rests on or is heading for.
    int Page() const { return _page; }
    int PageCount() const;
    /// Slides to the page, or to the nearest that there is.
    void GoTo(int page);
    /// The same without the slide.
    void JumpTo(int page);

    void Reveal(Object& descendant) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    float Shift() const override;
    void OnDrag(float distance) override;
    void OnDrop(float speed) override;
    void OnWheel(float notches) override;

    int _page = 0;
    float _shown = 0; // in pages
    bool _dragged = false;
};

} // namespace Engine
