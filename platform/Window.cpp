/*
 * Gives each window a content area that paints its color and backdrop, keeps placed controls tied
 * to their locked edges, and turns Qt events into the Event_ calls that subclasses override. Every
 * resize of the content widget moves the placements, reports Event_Resizing and restarts a
 * single-shot timer, which reports Event_Resized once the size stays still. Closing sets m_closed
 * once, and from then on resize, activation and key events are no longer reported.
 */
#include "Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

namespace {

class Content : public QWidget
{
public:
    explicit Content(Window* window)
        : QWidget(window)
        , m_window(window)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_window->backColor());
        const QImage backdrop = m_window->backdrop();
        if (!backdrop.isNull())
            painter.drawImage(0, 0, backdrop);
    }

private:
    Window* m_window;
};

// How long a size must stay still before the change counts as ended.
std::chrono::milliseconds resizeSettleTime{150};

std::function<void(Window&)>& menuHook()
{
    static std::function<void(Window&)> hook;
    return hook;
}

} // namespace

Window::Window(QSize designSize, QWidget* parent)
    : QMainWindow(parent)
    , m_designSize(designSize)
    , m_content(new Content(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);
    m_resizeEnd.setSingleShot(true);
    // The interval is read here, so setResizeSettleTime only affects windows made afterwards.
    m_resizeEnd.setInterval(resizeSettleTime);
    connect(&m_resizeEnd, &QTimer::timeout, this, [this] { Event_Resized(); });
    // Runs inside the base constructor, before the subclass constructor builds its controls.
    if (menuHook())
        menuHook()(*this);
}

void Window::setMenuHook(std::function<void(Window&)> hook)
{
    menuHook() = std::move(hook);
}

void Window::setResizeSettleTime(std::chrono::milliseconds time)
{
    resizeSettleTime = time;
}

bool Window::settleResize()
{
    if (!m_resizeEnd.isActive())
        return false;
    m_resizeEnd.stop();
    Event_Resized();
    return true;
}

void Window::setFixedContentSize(QSize size)
{
    m_content->setFixedSize(size);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate(); // the window takes its size now, so it can be placed
}

void Window::addMenuHandler(const QString& itemName, MenuHandler handler)
{
    m_menuHandlers[itemName] = std::move(handler);
}

Window::MenuHandler Window::menuHandler(const QString& itemName) const
{
    const auto found = m_menuHandlers.find(itemName);
    // An unknown item gives an empty function, which must be tested before it is called.
    return found != m_menuHandlers.end() ? found->second : MenuHandler();
}

int Window::Width() const
{
    return m_content->width();
}

int Window::Height() const
{
    return m_content->height();
}

void Window::setBackColor(const QColor& color)
{
    m_backColor = color;
    m_content->update();
}

void Window::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    m_content->update();
}

void Window::place(QWidget* control, const QRect& designGeometry, int locks)
{
    // Placing a control twice keeps both entries; on resize both are applied, the later one last.
    m_placements.push_back({control, designGeometry, locks});
    control->setGeometry(designGeometry);
}

void Window::followLocks()
{
    const int dW = Width() - m_designSize.width();
    const int dH = Height() - m_designSize.height();
    // Starts from each control's current geometry, so an axis with no lock, or only its near edge
    // locked, keeps what it has. With a design of 400x300 and content of 500x350, dW is 100 and dH
    // is 50: a right-only lock moves a left of 350 to 450, and a left-and-right lock widens 200 to
    // 300.
    for (const Placement& p : m_placements) {
        QRect r = p.control->geometry();
        const bool left = p.locks & LockLeft, right = p.locks & LockRight;
        const bool top = p.locks & LockTop, bottom = p.locks & LockBottom;
        if (right && !left)
            r.moveLeft(p.design.left() + dW);
        if (bottom && !top)
            r.moveTop(p.design.top() + dH);
        if (left && right)
            r.setWidth(p.design.width() + dW);
        if (top && bottom)
            r.setHeight(p.design.height() + dH);
        p.control->setGeometry(r);
    }
}

bool Window::Event_KeyDown(const QString&)
{
    return false;
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize && !m_closed) {
        followLocks();
        Event_Resizing();
        // Each resize restarts the timer, so Event_Resized fires only after a quiet interval.
        m_resizeEnd.start();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        m_resizeEnd.stop();
        Event_Close();
    }
    event->accept();
}

void Window::changeEvent(QEvent* event)
{
    // ActivationChange also arrives on deactivation; isActiveWindow keeps only the gain of focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closed)
        Event_Activate();
    // Fires only on the change into the maximized state, not on other state changes while it stays
    // maximized.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)
        && !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized))
        Event_Maximize();
    QMainWindow::changeEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (!m_closed && Event_KeyDown(event->text()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}
