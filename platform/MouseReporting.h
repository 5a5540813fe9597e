#pragma once

#include "platform/AccessibleControl.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPoint>
#include <functional>

// Reports presses, releases and the pointer's coming and going to handlers
// set by the owning window. A press whose MouseDown returns true gets its
// MouseUp wherever the button is released, in this control's coordinates
// (which may lie outside it, negative included). A screen reader's press
// is a click in the middle.
template <class Base>
class MouseReporting : public Base, public AccessibleControl
{
public:
    using Base::Base;

    std::function<bool(QPoint)> MouseDown;
    std::function<void(QPoint)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    bool canPress() const override { return bool(MouseDown); }

    void press() override
    {
        const QPoint middle = this->rect().center();
        if (MouseDown && MouseDown(middle) && MouseUp)
            MouseUp(middle);
    }

protected:
    QObject* accessibleObject() override { return this; }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressAccepted = event->button() == Qt::LeftButton && MouseDown && MouseDown(event->position().toPoint());
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_pressAccepted)
            return;
        m_pressAccepted = false;
        if (MouseUp)
            MouseUp(event->position().toPoint());
    }

    void enterEvent(QEnterEvent* event) override
    {
        if (MouseEnter)
            MouseEnter();
        Base::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        if (MouseExit)
            MouseExit();
        Base::leaveEvent(event);
    }

private:
    bool m_pressAccepted = false;
};
