#pragma once

#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>

class QWidget;
struct MenuItems;

// The base of the program's windows. Its content area paints the background
// color and the backdrop picture under the controls; controls are placed at
// fixed positions and follow the edges they are locked to when the size
// changes. Subclasses build their controls in their constructor and do their
// open step in Event_Open, which SingleWindow runs before showing them.
class Window : public QMainWindow
{
    Q_OBJECT

public:
    enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

    // `designSize` is the content size the control positions are given for.
    explicit Window(QSize designSize, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    int Width() const;
    int Height() const;

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    void setBackdrop(const QImage& picture);
    QImage backdrop() const { return m_backdrop; }

    // Places `control` at its design geometry and keeps its distance to the
    // locked edges from then on.
    void place(QWidget* control, const QRect& designGeometry, int locks);

    bool isClosed() const { return m_closed; }
    // For handlers that wait and let other events run meanwhile: whether the
    // window they belong to is still open (not closed, not deleted) afterwards.
    static bool isOpen(const QPointer<Window>& window) { return window && !window->m_closed; }

    // How long a size must stay still before the change counts as ended, for
    // every window made from now on. Tests set it long and end the change
    // themselves with settleResize(), so they never race the clock.
    static void setResizeSettleTime(std::chrono::milliseconds time);
    // Ends a size change that is still settling at once; returns whether one was.
    bool settleResize();

    // Fixes the size of the content area; the frame and the menu bar come on top.
    void setFixedContentSize(QSize size);

    // The menu commands this window carries out, by item name. A handler
    // returns whether it handled the command. While the window is frontmost,
    // the items it handles are on.
    using MenuHandler = std::function<bool()>;
    void addMenuHandler(const QString& itemName, MenuHandler handler);
    MenuHandler menuHandler(const QString& itemName) const;

    // Runs for every new window, before its own controls are built: the
    // program gives each window its menu bar there.
    static void setMenuHook(std::function<void(Window&)> hook);

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Activate() {}
    virtual void Event_Resizing() {}
    virtual void Event_Resized() {}
    virtual void Event_Maximize() {}
    // Returns whether the key was handled.
    virtual bool Event_KeyDown(const QString& key);
    // The window's own rule for the menu items while it is frontmost.
    virtual void Event_EnableMenuItems(MenuItems&) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement
    {
        QWidget* control;
        QRect design;
        int locks;
    };
    void followLocks();

    QSize m_designSize;
    QWidget* m_content;
    QColor m_backColor = Qt::white;
    QImage m_backdrop;
    std::vector<Placement> m_placements;
    std::map<QString, MenuHandler> m_menuHandlers;
    // A size change reports many steps; the resized step runs once they stop.
    QTimer m_resizeEnd;
    bool m_closed = false;
};
