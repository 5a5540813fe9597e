#pragma once

#include <QPointer>

// The one instance of a window class. Naming a window that is not open creates
// it, runs its open step and shows it; naming an open one brings it to the
// front. A closed window counts as not open even before Qt has deleted it.
template <class W>
class SingleWindow
{
public:
    // The open instance, or null.
    static W* existing()
    {
        W* window = s_window.data();
        return window && !window->isClosed() ? window : nullptr;
    }

    // The open instance; created, opened and shown when there is none.
    static W& get()
    {
        if (W* window = existing())
            return *window;
        W* window = new W;
        s_window = window;
        try {
            window->Event_Open();
        } catch (...) {
            // An open step that does not finish (its failure reported by an
            // exception rather than the end of the program) leaves no
            // half-made window to be taken for the open one.
            s_window = nullptr;
            window->close();
            throw;
        }
        window->show();
        return *window;
    }

    // Brings the window to the front without blocking, creating it if needed.
    static W& Show()
    {
        W& window = get();
        window.show();
        window.raise();
        window.activateWindow();
        return window;
    }

private:
    static inline QPointer<W> s_window;
};
