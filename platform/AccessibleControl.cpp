#include "AccessibleControl.h"

#include "AccessibleControlInterface.h"

void AccessibleControl::setAccessibleRole(QAccessible::Role role)
{
    m_role = role;
    // A description Qt made for the control's class while the control was
    // being built (a label reports its first text then) is dropped, so that
    // the next question gets the control's own.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(accessibleObject());
    if (current && !dynamic_cast<AccessibleControlInterface*>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void AccessibleControl::setAccessibleChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(accessibleObject(), changed);
    QAccessible::updateAccessibility(&event);
}
