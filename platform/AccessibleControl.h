#pragma once

#include <QAccessible>

class QObject;

// What a screen reader is told about one of the program's own controls
// beyond its name and description, which Qt keeps: what kind of control it
// is, whether it is the chosen one of its group, and how to press it. The
// role may be set at any time; without one, a line of text is static text and
// anything else a plain area.
class AccessibleControl
{
public:
    virtual ~AccessibleControl() = default;

    void setAccessibleRole(QAccessible::Role role);
    QAccessible::Role accessibleRole() const { return m_role; }

    // For one choice of a group, such as a crayon of the column: whether it
    // is the chosen one. Screen readers hear of each change.
    void setAccessibleChecked(bool checked);
    bool accessibleChecked() const { return m_checked; }

    // Whether a click does anything, and doing what a click does.
    virtual bool canPress() const = 0;
    virtual void press() = 0;

protected:
    // The control itself, to report changes about.
    virtual QObject* accessibleObject() = 0;

private:
    QAccessible::Role m_role = QAccessible::NoRole;
    bool m_checked = false;
};
